/*
 * Drags a ball towards the pit's origin and throws it out again. The trigger events keep
 * isBallInQuicksand, and FixedUpdate acts on the ball while that flag is set, clearing it itself
 * when it ejects the ball. LateUpdate moves the surface texture and has no part in the physics.
 * Build makes the surface, the dark film, the exit point and the trigger volume that the other
 * methods rely on.
 */
#include "game/courses/obstacles/QuickSandObstacle.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Texture.h"
#include "game/core/HelperFunctions.h"
#include "game/golf/BallScript.h"
#include "game/golf/CourseLayers.h"

namespace game {

void QuickSandObstacle::Awake() {
    bs = engine::Object::FindObjectOfType<BallScript>();
    if (msTransparent) {
        auto mat = msTransparent->material();
        HelperFunctions::SetupBlendMode(*mat, HelperFunctions::BlendMode::QuickSand);
        mat->SetColorMain(engine::Color::black());
    }
}

void QuickSandObstacle::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(CourseTags::BALL)) isBallInQuicksand = true;
}

void QuickSandObstacle::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(CourseTags::BALL)) isBallInQuicksand = false;
}

void QuickSandObstacle::Start() {
    BaseObstacleScript::Start();
    // The ball may be made after the course.
    if (!bs) bs = engine::Object::FindObjectOfType<BallScript>();
}

void QuickSandObstacle::FixedUpdate() {
    if (!isBallInQuicksand || !bs) return;
    const engine::Vector3 pit = transform()->position();
    const engine::Vector3 at = bs->transform()->position();
    // The direction is made unit length before its height is dropped, so a ball well above or
    // below the pit's origin is pulled less: 0.3 to the side and 0.4 up leaves 0.6 of the force, 3
    // of the default 5.
    engine::Vector3 pull = (pit - at).normalized() * quickSandForce;
    pull.y = 0.0f;
    bs->ApplyOutsideForce(pull, engine::ForceMode::Force);
    bs->SlowVelocityByFactor(quickSandSlow);
    // The distance is taken in three dimensions, so height counts against the radius as well.
    if ((at - pit).magnitude() <= quickSandCenterRadius && bs->vel.magnitude() < EJECT_SPEED && quickSandExitPosition) {
        // Cleared here rather than left to OnTriggerExit, so the pull ends in the same step that
        // moves the ball out.
        isBallInQuicksand = false;
        bs->ZeroOutVelocity();
        engine::Transform* exit = quickSandExitPosition->transform();
        bs->transform()->SetPosition(exit->position() + engine::Vector3{0.0f, EJECT_LIFT, 0.0f});
        bs->ApplyOutsideForce(exit->up() * ejectionForce, engine::ForceMode::Impulse);
    }
}

void QuickSandObstacle::LateUpdate() {
    if (!IsInActivityWindow()) return;
    meshScroll = meshScroll + meshScrollSpeed * engine::Time::deltaTime();
    // Keeps just the fraction, so the offset stays small however long the hole runs: 0.98 + 0.05
    // becomes 0.03.
    meshScroll = {std::fmod(meshScroll.x, 1.0f), std::fmod(meshScroll.y, 1.0f)};
    if (msScrolling) msScrolling->material()->SetMainTextureOffset(meshScroll);
}

namespace {

// Ripples for the pit's surface: rings of light and dark sand.
std::shared_ptr<engine::Texture2D> SandTexture() {
    // Made on the first call and shared by every pit after that.
    static std::shared_ptr<engine::Texture2D> texture = [] {
        constexpr int size = 32;
        auto t = std::make_shared<engine::Texture2D>(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // The sum x + y is equal along a diagonal, so the bands run slantwise, repeating
                // about every 7.9 steps of the sum. The wave stays within 0 to 1, which keeps red
                // between 0.62 and 0.82.
                const float wave = 0.5f + 0.5f * std::sin(static_cast<float>(x + y) * 0.8f);
                t->SetPixel(x, y, engine::Color(0.62f + 0.2f * wave, 0.48f + 0.16f * wave, 0.26f + 0.08f * wave, 1));
            }
        t->Apply();
        return t;
    }();
    return texture;
}

}  // namespace

BaseObstacleScript* QuickSandObstacle::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext&) {
    using engine::PrimitiveType;
    constexpr float pitSize = 3.0f;
    engine::GameObject* surface = MakeObstaclePart("Quicksand Surface", PrimitiveType::Cube, engine::Color(1, 1, 1, 1), obj, {0.0f, 0.01f, 0.0f}, {pitSize, 0.02f, pitSize});
    auto scrolling = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/ScrollingTexture"));
    scrolling->SetMainTexture(SandTexture());
    auto* scrollingRenderer = surface->GetComponent<engine::MeshRenderer>();
    scrollingRenderer->SetSharedMaterial(scrolling);
    engine::GameObject* film = MakeObstaclePart("Quicksand Shade", PrimitiveType::Cube, engine::Color(0, 0, 0, 1), obj, {0.0f, 0.025f, 0.0f}, {pitSize * 0.6f, 0.01f, pitSize * 0.6f});
    // 1.6 from the middle, 0.1 beyond the pit's edge at 1.5, so the ball is put down outside the
    // trigger.
    engine::GameObject* exit = MakeObstacleNode("Quicksand Exit", obj, {0.0f, 0.0f, pitSize * 0.5f + 0.1f});

    auto* sand = obj->AddComponent<QuickSandObstacle>();
    auto* pit = obj->AddComponent<engine::BoxCollider>();
    pit->SetSize({pitSize, 0.8f, pitSize});
    pit->SetCenter({0.0f, 0.3f, 0.0f});
    pit->SetIsTrigger(true);
    sand->msScrolling = scrollingRenderer;
    sand->msTransparent = film->GetComponent<engine::MeshRenderer>();
    sand->quickSandExitPosition = exit;
    sand->meshScrollSpeed = {0.1f, 0.05f};
    ReadObstacleParameter(parameters, "quickSandForce", sand->quickSandForce);
    ReadObstacleParameter(parameters, "ejectionForce", sand->ejectionForce);
    ReadObstacleParameter(parameters, "quickSandSlow", sand->quickSandSlow);
    ReadObstacleParameter(parameters, "quickSandCenterRadius", sand->quickSandCenterRadius);
    return sand;
}

}  // namespace game
