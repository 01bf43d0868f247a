#pragma once
// Everything of the engine core in one include.
#include "engine/core/Application.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
