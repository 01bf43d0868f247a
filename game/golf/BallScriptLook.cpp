// The ball's look by the rarity of the equipped ball item, with the scrolling texture of
// legendary balls.
#include <cmath>
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/golf/BallScript.h"
#include "game/golf/ParticleFollowScript.h"

namespace game {

namespace {

void SetTrailGradient(engine::TrailRenderer* trail, const engine::Gradient& g) {
    if (!trail) return;
    // The trail takes only the gradient's two ends; colours in between are not carried over.
    trail->startColor = g.Evaluate(0.0f);
    trail->endColor = g.Evaluate(1.0f);
}

std::shared_ptr<engine::Material> Tinted(const std::shared_ptr<engine::Material>& source, engine::Color c) {
    if (!source) return nullptr;
    // The tint goes on a copy, since colouring the source would recolour everything that shares
    // that material. A null source gives null.
    auto copy = engine::Material::CopyOf(*source);
    copy->SetColor("_Color", c);
    return copy;
}

}  // namespace

void BallScript::ResetBallCosmeticData() {
    if (plainLook) {
        // The plain material fills both slots, so nothing of an earlier look remains in either.
        if (ms) ms->SetSharedMaterials({plainLook->StaticMat, plainLook->StaticMat});
        SetTrailGradient(bt.get(), plainLook->TrailColor);
    }
    if (currentPS) engine::Object::Destroy(currentPS.get());
    currentPS.reset();
}

void BallScript::SetBallCosmeticData(const BallCosmeticData& data, Rarities ballRarity) {
    // Resetting first means the tints below start from the plain material, not the previous
    // ball's, when a plain look is set. Clearing the rotation list stops LateUpdate scrolling the
    // old texture.
    ResetBallCosmeticData();
    ballCosmeticRotationData.clear();
    const std::shared_ptr<engine::Material> first =
        ms && !ms->sharedMaterials().empty() ? ms->sharedMaterials().front() : nullptr;
    switch (ballRarity) {
        case Rarities::COMMON: {
            auto m = Tinted(first, data.CommonColor);
            if (ms) ms->SetSharedMaterials({m, m});
            break;
        }
        case Rarities::UNCOMMON:
        case Rarities::RARE: {
            auto m = Tinted(first, data.NormalColor);
            if (ms) ms->SetSharedMaterials({m, m});
            // Common and uncommon balls keep the trail that the reset gave them.
            if (ballRarity == Rarities::RARE) SetTrailGradient(bt.get(), data.TrailColor);
            break;
        }
        case Rarities::EPIC:
            if (ms) ms->SetSharedMaterials({data.StaticMat, data.StaticMat});
            SetTrailGradient(bt.get(), data.TrailColor);
            break;
        case Rarities::LEGENDARY: {
            // The animated material must sit in slot 0, because matIdx below points LateUpdate at
            // that slot.
            if (ms) ms->SetSharedMaterials({data.AnimatedMat, data.StaticMat});
            SetTrailGradient(bt.get(), data.TrailColor);
            if (!data.ps.empty())
                if (engine::GameObject* ps = engine::Templates::Instantiate(data.ps)) {
                    if (auto* follow = ps->GetComponent<ParticleFollowScript>()) follow->Init(transform());
                    // Kept so the next reset can destroy the particles.
                    currentPS = ps;
                }
            BallCosmeticRotations r;
            if (data.AnimatedMat)
                r.spinSpeed = {data.AnimatedMat->GetFloat("_ScrollXSpeed"), data.AnimatedMat->GetFloat("_ScrollYSpeed")};
            r.matIdx = 0;
            ballCosmeticRotationData.push_back(r);
            break;
        }
        default:
            // An unknown rarity leaves the ball in the look the reset produced.
            engine::Debug::LogError("Error: Rarity NOT set for ball cosmetic!");
            break;
    }
}

void BallScript::LateUpdate() {
    if (!ms || !ms->enabled() || ballCosmeticRotationData.empty()) return;
    const float dt = engine::Time::deltaTime();
    for (auto& r : ballCosmeticRotationData) {
        // currSpeed is the accumulated texture offset, not a speed. A spin of 0.5 over a frame of
        // 0.02 seconds adds 0.01.
        r.currSpeed = r.currSpeed + r.spinSpeed * dt;
        // Keeps the offset within one texture length, so it cannot grow until small steps are lost
        // to rounding: 1.25 becomes 0.25, and -1.25 becomes -0.25.
        r.currSpeed = {std::fmod(r.currSpeed.x, 1.0f), std::fmod(r.currSpeed.y, 1.0f)};
        // The renderer's own copies: the look's material asset is shared with other balls.
        const auto& mats = ms->materials();
        // The index is checked because the renderer's material list can be replaced separately
        // from the rotation data.
        if (r.matIdx >= 0 && static_cast<size_t>(r.matIdx) < mats.size() && mats[static_cast<size_t>(r.matIdx)])
            mats[static_cast<size_t>(r.matIdx)]->SetMainTextureOffset(r.currSpeed);
    }
}

}  // namespace game
