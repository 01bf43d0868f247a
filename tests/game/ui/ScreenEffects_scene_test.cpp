// The scene look: the pixelation pass, the course environment, the colour-grading guard and the
// mirrored picture.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureLibrary.h"
#include "game/courses/CourseScript.h"
#include "game/courses/EnvironmentManager.h"
#include "game/ui/FlipRawImage.h"
#include "game/ui/PostProcess.h"
#include "game/ui/PostProcessingManager.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Compares all four channels, alpha too, with a small tolerance for float arithmetic.
bool Same(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) < 1e-5f && std::fabs(a.g - b.g) < 1e-5f && std::fabs(a.b - b.b) < 1e-5f &&
           std::fabs(a.a - b.a) < 1e-5f;
}

// --- pixelation pass ---------------------------------------------------------------------------

class PostProcessTest : public testing_support::EngineTest {
protected:
    // The camera goes on before the pass, which draws through the camera on its own object. The
    // tag and the mainCamera flag are set together: the tag is how a pass elsewhere finds the main
    // camera, the flag tells this pass that it is the one to follow.
    PostProcess* MakePass(const char* name, bool main) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (main) go->SetTag("MainCamera");
        go->AddComponent<engine::Camera>();
        auto* pass = go->AddComponent<PostProcess>();
        pass->mainCamera = main;
        return pass;
    }
};

TEST_F(PostProcessTest, TheMaterialGetsTheDensityAndTheScreensAspectAsTheCameraDraws) {
    // Each side is divided by the longer one, so the longer axis gets 1 and the shorter its share:
    // 1080 / 1920 = 0.5625 on x in portrait, the same on y in landscape, and 1 on both for a
    // square.
    struct Case {
        int w, h;
        float ax, ay;
    } cases[] = {{1080, 1920, 0.5625f, 1.0f}, {1920, 1080, 1.0f, 0.5625f}, {800, 800, 1.0f, 1.0f}};
    PostProcess* pass = MakePass("Main Camera", true);
    ASSERT_TRUE(pass->material);
    EXPECT_EQ(pass->material->shader()->name, "Fairlune/Pixelate");
    EXPECT_EQ(pass->pixelDensity, 64);
    auto* cam = pass->GetComponent<engine::Camera>();
    EXPECT_EQ(cam->postProcessMaterial, pass->material) << "the camera's picture goes through it";
    for (const Case& c : cases) {
        engine::Vector2 a = PostProcess::AspectRatioMultiplier(c.w, c.h);
        EXPECT_FLOAT_EQ(a.x, c.ax) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(a.y, c.ay) << c.w << "x" << c.h;
        engine::Application::SetScreen(c.w, c.h, 60);
        // The density changes with every case (108, 192, 80), so a value left in the material from
        // the case before is noticed. Both values are read after a step because they are handed
        // over as the frame is drawn.
        pass->pixelDensity = c.w / 10;
        Step();
        engine::Vector4 got = pass->material->GetVector("_AspectRatioMultiplier");
        EXPECT_FLOAT_EQ(got.x, c.ax) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(got.y, c.ay) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(pass->material->GetFloat("_PixelDensity"), static_cast<float>(c.w / 10));
    }

    // Switched off, the camera draws its picture plain again.
    pass->SetEnabled(false);
    // Disabling takes the material off the camera at once, with no step between, and enabling puts
    // the same one back.
    EXPECT_FALSE(cam->postProcessMaterial);
    pass->SetEnabled(true);
    EXPECT_EQ(cam->postProcessMaterial, pass->material);
}

TEST_F(PostProcessTest, APassOffTheMainCameraFollowsTheMainCamerasDensity) {
    PostProcess* battle = MakePass("Battle Camera", false);
    battle->pixelDensity = 300;
    Step();
    EXPECT_EQ(battle->pixelDensity, 300) << "no main camera: it keeps its own";

    PostProcess* main = MakePass("Main Camera", true);
    main->pixelDensity = 2500;
    // The main pass was made after the other one, and a single step is still enough for its
    // density to arrive.
    Step();
    EXPECT_EQ(battle->pixelDensity, 2500);
    EXPECT_EQ(main->pixelDensity, 2500);
    main->pixelDensity = 120;  // a fade step
    Step();
    EXPECT_EQ(battle->pixelDensity, 120);
    // The material must have the new density in the same frame as the field, or the two cameras
    // would show different blocks during a fade.
    EXPECT_FLOAT_EQ(battle->material->GetFloat("_PixelDensity"), 120.0f);

    // A main camera without a pass leaves the other alone.
    engine::Object::Destroy(main);
    Step();
    battle->pixelDensity = 80;
    Step();
    EXPECT_EQ(battle->pixelDensity, 80);
}

// --- course environment ------------------------------------------------------------------------

class EnvironmentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Render settings are shared by the whole program and not owned by a scene object, so they
        // are reset before each test and again after it. Without that, one test's fog or sky would
        // reach the next.
        engine::RenderSettings::Reset();
        engine::GameObject* course = engine::GameObject::Create("Course");
        runner = course->AddComponent<CourseScript>();
        // Only its run flag matters here; the run itself stays unstarted.
        runner->SetEnabled(false);
        engine::GameObject* sunGo = engine::GameObject::Create("Sun");
        sunGo->SetTag("Sun");
        sun = sunGo->AddComponent<engine::Light>();
        // A colour that neither look uses, so a sun that was never written to cannot pass for the
        // normal course's white.
        sun->color = engine::Color(0.1f, 0.2f, 0.3f, 1);

        env = engine::GameObject::Create("Environment")->AddComponent<EnvironmentManager>();
        env->SkyboxMat = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Sky"));
        env->cubeMap = std::make_shared<engine::Texture2D>(4, 4);
        env->normalFogColor = engine::Color(0.2f, 0.3f, 0.4f, 1);
        env->hcFogColor = engine::Color(0.6f, 0.1f, 0.1f, 1);
        env->hcSunColor = engine::Color(1.0f, 0.4f, 0.4f, 1);
        // The first entry keeps its default shifts and the second gets its own just below, so the
        // tests see both the defaults and values set per material.
        for (int i = 0; i < 2; ++i) {
            HSVTextureData d;
            d.mat = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
            env->EnvirornmentHSVData.push_back(d);
        }
        env->EnvirornmentHSVData[1].normalHSV = {20, 0.8f, 1.2f};
        env->EnvirornmentHSVData[1].hcHSV = {200, 0.7f, 1.1f};
        env->courseSpecificSandMat = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
        // Colour, scroll speed and texture are set on the course's sand only. The base sand starts
        // without them, so finding them there later proves they were copied.
        env->courseSpecificSandMat->SetColorMain(engine::Color(0.9f, 0.8f, 0.3f, 1));
        env->courseSpecificSandMat->SetFloat("_ScrollXSpeed", 0.25f);
        env->courseSpecificSandMat->SetMainTexture(std::make_shared<engine::Texture2D>(2, 2));
        env->baseSandMat = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::RenderSettings::Reset();
    }
    // Packs the three shader values into one vector in the order shift, saturation, brightness,
    // the same order as in normalHSV and hcHSV.
    static engine::Vector3 HsvOf(const engine::Material& m) {
        return {m.GetFloat("_HsvShift"), m.GetFloat("_HsvSaturation"), m.GetFloat("_HsvBright")};
    }
    CourseScript* runner = nullptr;
    engine::Light* sun = nullptr;
    EnvironmentManager* env = nullptr;
};

TEST_F(EnvironmentTest, ANormalAndAHardcoreCourseGetTheirOwnLook) {
    struct Case {
        bool hardcore;
        engine::Color sky, fog, sun;
        engine::Vector3 hsv0, hsv1;
    } cases[] = {
        {false, engine::Color(0, 1, 1, 1), engine::Color(0.2f, 0.3f, 0.4f, 1), engine::Color(1, 1, 1, 1), {0, 1, 1.5f}, {20, 0.8f, 1.2f}},
        {true, engine::Color(1, 0, 1, 1), engine::Color(0.6f, 0.1f, 0.1f, 1), engine::Color(1, 0.4f, 0.4f, 1), {180, 1, 1.5f}, {200, 0.7f, 1.1f}},
    };
    // Both looks are applied to the same environment, so the hardcore pass has to overwrite all
    // that the normal one left behind.
    for (const Case& c : cases) {
        runner->isHardcore = c.hardcore;
        env->SetUpEnvironment();
        const char* what = c.hardcore ? "hardcore" : "normal";
        // The reference is looked up during the set-up; the fixture never assigns it.
        EXPECT_EQ(env->cs.get(), runner) << what;
        EXPECT_TRUE(Same(env->SkyboxMat->GetColor("_Tint"), c.sky)) << what;
        EXPECT_TRUE(Same(engine::RenderSettings::fogColor, c.fog)) << what;
        EXPECT_TRUE(Same(sun->color, c.sun)) << what;
        EXPECT_EQ(engine::RenderSettings::skybox, env->SkyboxMat) << what;
        EXPECT_EQ(engine::RenderSettings::customReflection, env->cubeMap) << what;
        EXPECT_EQ(HsvOf(*env->EnvirornmentHSVData[0].mat), c.hsv0) << what;
        EXPECT_EQ(HsvOf(*env->EnvirornmentHSVData[1].mat), c.hsv1) << what;
        // The ambient light follows the new sky.
        engine::Color amb = engine::RenderSettings::ambientLight;
        // The sky's tint is scaled by this factor with alpha kept at 1. With the normal tint (0,
        // 1, 1) the ambient light is (0, k, k, 1).
        float k = engine::RenderSettings::kAmbientFromSky;
        EXPECT_TRUE(Same(amb, engine::Color(c.sky.r * k, c.sky.g * k, c.sky.b * k, 1))) << what;
    }
    // The shared sand took the course's own.
    EXPECT_TRUE(Same(env->baseSandMat->color(), engine::Color(0.9f, 0.8f, 0.3f, 1)));
    EXPECT_FLOAT_EQ(env->baseSandMat->GetFloat("_ScrollXSpeed"), 0.25f);
    EXPECT_EQ(env->baseSandMat->mainTexture(), env->courseSpecificSandMat->mainTexture());
    // With a runner in the scene the set-up has nothing to warn about; the missing-runner warning
    // is tested below.
    EXPECT_EQ(log().Count(engine::LogType::Warning), 0);
}

TEST_F(EnvironmentTest, ItDressesTheSceneWhenItStartsAndWithoutARunnerAsANormalCourse) {
    runner->isHardcore = true;
    // Nothing calls SetUpEnvironment here, so the hardcore tint after one step comes from the
    // component's own start.
    Step();
    EXPECT_TRUE(Same(env->SkyboxMat->GetColor("_Tint"), engine::Color(1, 0, 1, 1))) << "set up at start";

    // The runner is looked up by its object's name, so renaming the object hides it. It still says
    // hardcore, and the scene still wears that look from the step above, so the normal colours
    // below show that the flag went unread and that the old look was replaced.
    runner->gameObject()->SetName("Old Course");
    env->SetUpEnvironment();
    EXPECT_FALSE(env->cs);
    EXPECT_TRUE(Same(env->SkyboxMat->GetColor("_Tint"), engine::Color(0, 1, 1, 1)));
    EXPECT_EQ(HsvOf(*env->EnvirornmentHSVData[0].mat), engine::Vector3(0, 1, 1.5f));
    // One warning over both set-ups, so the first, which had its runner, gave none.
    EXPECT_EQ(log().Count(engine::LogType::Warning, "no course-run runner"), 1);
}

// --- colour-grading guard ----------------------------------------------------------------------

class GradingGuardTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The device name belongs to the application and outlives the test's objects, so it is put
        // back for the tests that follow.
        engine::Application::SetGraphicsDeviceName("");
        EngineTest::TearDown();
    }
};

TEST_F(GradingGuardTest, TheGradingGoesOffOnlyOnTheNamedChips) {
    // The match is a case-sensitive search anywhere in the device name: "ARM Mali-T880" holds
    // "Mali" in its middle and loses its grading, while "mali lowercase" keeps it.
    struct Case {
        const char* device;
        const char* errorGPX;
        bool gradingOn;
    } cases[] = {{"Mali-G78 MP14", "Mali", false}, {"Adreno (TM) 650", "Mali", true}, {"ARM Mali-T880", "Mali", false},
                 {"mali lowercase", "Mali", true}, {"PowerVR Rogue", "PowerVR", false}, {"Mali-G78", "", true}};
    for (const Case& c : cases) {
        engine::Application::SetGraphicsDeviceName(c.device);
        auto* volume = engine::GameObject::Create("PostProcess")->AddComponent<engine::PostProcessVolume>();
        volume->profile = std::make_shared<engine::PostProcessProfile>();
        volume->profile->AddColorGrading();
        engine::GameObject* holder = engine::GameObject::Create("Guard");
        // The guard does its check when its object is activated. It is added to an inactive one so
        // that the volume and the chip name are in place by then, and the result can be read
        // straight after activation without a step.
        holder->SetActive(false);
        auto* guard = holder->AddComponent<PostProcessingManager>();
        // Read before the case overwrites it, this pins the default chip name.
        EXPECT_EQ(guard->errorGPX, "Mali");
        guard->volume = volume;
        guard->errorGPX = c.errorGPX;
        holder->SetActive(true);
        EXPECT_EQ(volume->profile->colorGrading()->enabled, c.gradingOn) << c.device << " / " << c.errorGPX;
    }
    // A volume without grading or without a profile is left as it is.
    engine::Application::SetGraphicsDeviceName("Mali-G52");
    auto* bare = engine::GameObject::Create("PostProcess")->AddComponent<engine::PostProcessVolume>();
    // The device matches the default chip name here, so the guard does reach the profile and finds
    // no grading in it. It must neither fail nor add one.
    bare->profile = std::make_shared<engine::PostProcessProfile>();
    engine::GameObject* holder = engine::GameObject::Create("Guard");
    holder->SetActive(false);
    holder->AddComponent<PostProcessingManager>()->volume = bare;
    holder->SetActive(true);
    EXPECT_FALSE(bare->profile->colorGrading());
}

// --- mirrored picture --------------------------------------------------------------------------

class FlipTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // Registered textures live in a shared library, so "seat", "preview" and the mirrored copy
        // would still be found by later tests if it were not cleared.
        engine::TextureLibrary::Clear();
        EngineTest::TearDown();
    }
    /// A 4 x 2 picture whose every pixel is distinct.
    static std::shared_ptr<engine::Texture2D> Picture() {
        auto tex = std::make_shared<engine::Texture2D>(4, 2);
        // Red tells the columns apart, green the rows, and alpha changes with the column too.
        // Pixel (2, 1) is about (0.67, 1, 0.2, 0.7), so a mirror that swaps rows or leaves alpha
        // in place does not pass.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, engine::Color(x / 3.0f, y * 1.0f, 0.2f, 0.5f + x * 0.1f));
        tex->Apply();
        return tex;
    }
};

TEST_F(FlipTest, MirroringMovesEachColumnToTheOtherSide) {
    auto src = Picture();
    // Set on the source to show that the copy takes over its filtering along with its pixels.
    src->filterMode = engine::FilterMode::Point;
    auto flipped = FlipRawImage::FlipTexture(*src);
    ASSERT_EQ(flipped->width(), 4);
    ASSERT_EQ(flipped->height(), 2);
    // The result must be a new texture, since the source may be shown elsewhere under its own id.
    EXPECT_NE(flipped, src);
    EXPECT_EQ(flipped->filterMode, engine::FilterMode::Point);
    // Column x goes to 3 - x while the row stays: 0 and 3 change places, and so do 1 and 2.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_TRUE(Same(flipped->GetPixel(3 - x, y), src->GetPixel(x, y))) << x << "," << y;
    EXPECT_TRUE(Same(FlipRawImage::FlipTexture(*flipped)->GetPixel(0, 1), src->GetPixel(0, 1))) << "twice is the original";

    // Odd widths keep their middle column; a one-pixel picture is its own mirror.
    engine::Texture2D odd(3, 1);
    odd.SetPixel(0, 0, engine::Color(1, 0, 0, 1));
    odd.SetPixel(1, 0, engine::Color(0, 1, 0, 1));
    auto oddFlipped = FlipRawImage::FlipTexture(odd);
    EXPECT_TRUE(Same(oddFlipped->GetPixel(1, 0), engine::Color(0, 1, 0, 1)));
    EXPECT_TRUE(Same(oddFlipped->GetPixel(2, 0), engine::Color(1, 0, 0, 1)));
    EXPECT_EQ(FlipRawImage::FlipTexture(engine::Texture2D(1, 1, engine::Color(0, 0, 1, 1)))->GetPixel(0, 0).b, 1.0f);
}

TEST_F(FlipTest, TheImageShowsTheMirroredCopyOnStartWhenAsked) {
    auto src = Picture();
    engine::TextureLibrary::Register("seat", src);
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Seat");
    auto* image = go->AddComponent<engine::RawImage>();
    image->textureId = "seat";
    // Inactive while src and initOnStart are set. Activation alone does not mirror yet; the next
    // step, in which the component starts, does.
    go->SetActive(false);
    auto* flip = go->AddComponent<FlipRawImage>();
    flip->src = image;
    flip->initOnStart = true;
    go->SetActive(true);
    EXPECT_EQ(image->textureId, "seat") << "not before it starts";
    Step();
    // The image is pointed at a new id and "seat" keeps its texture, so others that show "seat"
    // are not mirrored with it. A fatal check, because the lookup below would otherwise read the
    // source.
    ASSERT_NE(image->textureId, "seat");
    auto* shown = dynamic_cast<engine::Texture2D*>(engine::TextureLibrary::Find(image->textureId)->texture.get());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(Same(shown->GetPixel(3, 0), src->GetPixel(0, 0)));
    // A freshly made picture serves as the reference, since comparing the source with itself would
    // show nothing.
    EXPECT_TRUE(Same(src->GetPixel(0, 0), Picture()->GetPixel(0, 0))) << "the source is untouched";

    // Without initOnStart nothing happens by itself; a texture with no pixels is refused.
    engine::GameObject* other = engine::GameObject::CreateWith<engine::RectTransform>("Other");
    auto* otherImage = other->AddComponent<engine::RawImage>();
    otherImage->textureId = "preview";
    // A render texture stands for one whose pixels the mirroring cannot read.
    engine::TextureLibrary::Register("preview", std::make_shared<engine::RenderTexture>(8, 8));
    auto* otherFlip = other->AddComponent<FlipRawImage>();
    otherFlip->src = otherImage;
    Step();
    EXPECT_EQ(otherImage->textureId, "preview");
    // Called by hand, the mirroring gives up: the id stays as it was, and one warning is logged.
    // The count of one also shows that the seat's mirroring above gave none.
    otherFlip->FlipTexutre();
    EXPECT_EQ(otherImage->textureId, "preview");
    EXPECT_EQ(log().Count(engine::LogType::Warning, "cannot mirror"), 1);
}

}  // namespace
