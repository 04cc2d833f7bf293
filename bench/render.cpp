// Drawing cost of the game screen: a 10 x 10 grid of rounded bordered cells with
// letters, six word pills, a header, a dimmed backdrop and a dialog at opacity 0.85
// and scale 0.8, at 750 x 1624 pixels. `bench_render --first-frame` instead opens the
// window on the display and prints the time from main() to the first presented frame.
#include "engine/Core/Runtime.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Text.h"
#include "engine/desktop/Desktop.h"
#include "engine/desktop/OffscreenSurface.h"
#include "engine/desktop/SceneRenderer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

using namespace Engine;

namespace {

// Places an object by its screen rectangle (top-left origin, y down).
GameObject& Box(const char* name, GameObject& parent, Rect r) {
    GameObject& o = parent.AddChild(name);
    RectTransform& t = o.transform();
    // Anchors and pivot all sit at the top-left corner, where y points up, so a distance down the
    // screen is stored negated: y = 90 becomes -90.
    t.SetAnchors({0, 1}, {0, 1});
    t.SetPivot({0, 1});
    t.SetAnchoredPosition({r.x, -r.y});
    t.SetSizeDelta({r.width, r.height});
    return o;
}

// A border is set only for a positive width, so callers that leave it out keep the image's own
// default.
Image& Panel(GameObject& o, Color color, float radius = 0, float border = 0, Color borderColor = {}) {
    Image& image = o.AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    if (border > 0) image.SetBorder(border, borderColor);
    return image;
}

// The text gets a child object stretched over the parent, so it is laid out within the parent's
// whole box. The component is returned for further changes, as the dialog's title and body need.
Text& Label(GameObject& parent, const std::string& text, float size, bool bold,
            Color color = Color::Black()) {
    GameObject& o = parent.AddChild("Label");
    o.transform().Stretch();
    Text& label = o.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetWeight(bold ? FontWeight::Bold : FontWeight::Normal);
    label.SetColor(color);
    return label;
}

// The runtime is declared before the scene, so it is built first and destroyed last. The dialog
// pointer is borrowed from the scene's tree and is valid only as long as this screen.
struct GameScreen {
    Runtime runtime{std::make_unique<ManualClock>()};
    Scene scene;
    CanvasGroup* dialog = nullptr;

    GameScreen() {
        GameObject& root = scene.Root();
        // Layout units are half the pixels: 375 x 812 here for 750 x 1624 on the surface.
        Panel(Box("Background", root, {0, 0, 375, 812}), *Color::FromHex("#F4F1EA"));
        GameObject& header = Box("Header", root, {0, 0, 375, 64});
        Panel(header, *Color::FromHex("#3A6EA5"));
        Label(header, "Level 12", 22, true, Color::White());
        const char* letters = "QUADRIXWORDSEARCHPUZZLEGRIDLETTERSFOUNDHINTSHEARTSLEVELCOMPLETEБУКВАСЛОВОИГРАA"
                              "BCDEFGHIJKLMNOPQRSTUVWXYZ";
        // Centres the grid: ten cells and nine gaps take 340 + 18 = 358 units, which leaves 17, so
        // the left margin is 8.5.
        const float cell = 34, gap = 2, left = (375 - 10 * cell - 9 * gap) / 2;
        for (int i = 0; i < 100; ++i) {
            // The remainder is the column and the integer quotient the row: cell 23 is column 3,
            // row 2, at x = 8.5 + 3 * 36 = 116.5 and y = 90 + 2 * 36 = 162.
            GameObject& c =
                Box("Cell", root, {left + (i % 10) * (cell + gap), 90 + (i / 10) * (cell + gap), cell, cell});
            Panel(c, i % 7 == 0 ? *Color::FromHex("#FFD966") : Color::White(), 6, 1.5f,
                  *Color::FromHex("#9AA5B1"));
            // The index stays within the first 26 bytes, all Latin letters, where one byte is a
            // whole character; a Cyrillic letter takes two bytes in UTF-8 and could not be picked
            // this way.
            Label(c, std::string(1, letters[i % 26]), 18, true);
        }
        const char* words[] = {"SUN", "WORD", "PUZZLE", "GRID", "HINT", "HEART"};
        for (int i = 0; i < 6; ++i) {
            // Three pills to a row: word 4 lands in column 1, row 1, at x = 133 and y = 520. The
            // radius of 20 is half the height, which makes the ends round.
            GameObject& pill = Box("Word", root, {12 + (i % 3) * 121.f, 470 + (i / 3) * 50.f, 110, 40});
            Panel(pill, *Color::FromHex("#E3ECF7"), 20, 2, *Color::FromHex("#3A6EA5"));
            Label(pill, words[i], 18, false);
        }
        Panel(Box("Backdrop", root, {0, 0, 375, 812}), Color(0, 0, 0, 0.5f));
        GameObject& window = Box("Dialog", root, {37, 230, 300, 340});
        // Box pinned the top-left corner; the pivot now moves to the middle so that the scale
        // shrinks the dialog around its centre. The position must then name the centre too: (37 +
        // 150, 230 + 170) = (187, 400). At 0.8 the 300 x 340 box covers 240 x 272 units, from x =
        // 67 to 307.
        window.transform().SetPivot({0.5f, 0.5f});
        window.transform().SetAnchoredPosition({37 + 150, -(230 + 170)});
        window.transform().SetLocalScale(0.8f);
        // The group's opacity covers the window with everything in it, and the pointer is kept so
        // that the fade benchmark can change it each frame.
        dialog = &window.AddComponent<CanvasGroup>();
        dialog->SetAlpha(0.85f);
        Panel(window, Color::White(), 24, 2, *Color::FromHex("#3A6EA5"));
        // Boxes inside the window are measured from the window's own top-left corner, before its
        // scale.
        Text& title = Label(Box("Title", window, {0, 20, 300, 50}), "Out of hearts", 26, true);
        title.SetColor(*Color::FromHex("#3A6EA5"));
        Text& body =
            Label(Box("Body", window, {20, 80, 260, 140}),
                  "Watch a short video to get three more hearts and keep playing this level.", 17, false);
        body.SetWrap(true);
        GameObject& button = Box("Button", window, {50, 250, 200, 56});
        Panel(button, *Color::FromHex("#4CAF50"), 28);
        Label(button, "Continue", 20, true, Color::White());
    }
};

void BM_FullRedraw(benchmark::State& state) {
    GameScreen screen;
    Desktop::SceneRenderer renderer;
    Desktop::OffscreenSurface surface(Desktop::DefaultWidth, Desktop::DefaultHeight);
    // One untimed render lets the renderer build what it keeps between frames, so the loop
    // measures repeated full redraws only.
    renderer.Render(screen.scene, surface.Get(), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.Render(screen.scene, surface.Get(), true));
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

void BM_FullRedrawColdCaches(benchmark::State& state) {
    GameScreen screen;
    Desktop::OffscreenSurface surface(Desktop::DefaultWidth, Desktop::DefaultHeight);
    for (auto _ : state) {
        // A new renderer for each iteration carries nothing over from the last one; its
        // construction and destruction are part of the measured time. The surface is reused.
        Desktop::SceneRenderer renderer;
        benchmark::DoNotOptimize(renderer.Render(screen.scene, surface.Get(), true));
    }
}
BENCHMARK(BM_FullRedrawColdCaches)->Unit(benchmark::kMillisecond);

void BM_DialogFadeFrame(benchmark::State& state) {
    GameScreen screen;
    Desktop::SceneRenderer renderer;
    Desktop::OffscreenSurface surface(Desktop::DefaultWidth, Desktop::DefaultHeight);
    renderer.Render(screen.scene, surface.Get(), true);
    int frame = 0;
    for (auto _ : state) {
        // Opacity falls from 0.85 to 0.36 over 50 frames and then jumps back. The first timed
        // frame repeats the 0.85 already drawn; each later one differs from the frame before, so
        // there is a change to draw.
        screen.dialog->SetAlpha(0.85f - 0.01f * static_cast<float>(frame++ % 50));
        benchmark::DoNotOptimize(renderer.Render(screen.scene, surface.Get()));
    }
}
BENCHMARK(BM_DialogFadeFrame)->Unit(benchmark::kMillisecond);

void BM_NothingChanged(benchmark::State& state) {
    GameScreen screen;
    Desktop::SceneRenderer renderer;
    Desktop::OffscreenSurface surface(Desktop::DefaultWidth, Desktop::DefaultHeight);
    renderer.Render(screen.scene, surface.Get(), true);
    // The scene stays untouched and no full redraw is requested, so this is the price of a frame
    // with nothing new to show.
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.Render(screen.scene, surface.Get()));
}
BENCHMARK(BM_NothingChanged)->Unit(benchmark::kMicrosecond);

int FirstFrame() {
    // Taken before the screen is built, so the printed time includes building the scene and
    // opening the window.
    const auto start = std::chrono::steady_clock::now();
    GameScreen screen;
    Desktop::WindowOptions options;
    options.maxFrames = 1;
    // Captures start by reference, which holds because RunWindow is called while this function is
    // still running.
    options.onFirstFrame = [&] {
        const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - start;
        std::printf("first frame presented %.1f ms after main()\n", ms.count());
    };
    return Desktop::RunWindow(screen.runtime, screen.scene, options);
}

} // namespace

int main(int argc, char** argv) {
    // Checked before the benchmark library reads the arguments, and only in first place; the
    // window run then replaces the benchmarks and its result becomes the exit code.
    if (argc > 1 && std::strcmp(argv[1], "--first-frame") == 0) return FirstFrame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
