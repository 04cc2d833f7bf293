// Copying a 100-cell grid template (goal: under 1 ms) and one frame with a 100-cell
// window and a dialog open, drawing excluded (goal: under 0.1 ms).
#include "engine/Scene/Scene.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Runtime.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Resources.h"
#include "engine/Scene/Text.h"
#include "framework/Windows/BaseDialog.h"
#include "framework/Windows/WindowManager.h"
#include "game/Ui/UiKit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {
using namespace Engine;
using namespace VxCore::Windows;

// Adds 201 objects below the parent: the content, 100 cells and a label in each cell. Both
// benchmarks use it, so a change here shifts both results.
void AddGrid(GameObject& parent) {
    GameObject& content = parent.AddChild("_content");
    content.transform().SetSizeDelta({350, 350});
    for (int i = 0; i < 100; ++i) {
        GameObject& cell = content.AddChild("Cell" + std::to_string(i));
        cell.transform().SetAnchors({0, 1}, {0, 1});
        cell.transform().SetPivot({0, 1});
        cell.transform().SetSizeDelta({32, 32});
        // A step of 35 leaves 3 units between 32-unit cells, and ten steps fill the content's 350.
        // Rows run down from the top-left anchor, hence the minus: cell 47 is at (245, -140).
        cell.transform().SetAnchoredPosition(
            {static_cast<float>(i % 10) * 35.f, -static_cast<float>(i / 10) * 35.f});
        cell.AddComponent<Image>().SetCornerRadius(6);
        cell.AddComponent<Button>();
        GameObject& label = cell.AddChild("_text");
        label.transform().Stretch();
        label.AddComponent<Text>().SetText("Щ");
    }
}

// Clone goes through the copy constructor and returns the same concrete type, so a copied template
// keeps its window class. The back button is given nothing to do.
class GridWindow final : public BaseWindow {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridWindow>(*this); }
    void BackButtonActionHandler() override {}
};

// Same pattern as GridWindow, but on the dialog base, which MakeDialogFrame is handed below.
class BenchDialog final : public BaseDialog {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BenchDialog>(*this); }
    void BackButtonActionHandler() override {}
};

void InstantiateGrid(benchmark::State& state) {
    Runtime runtime(std::make_unique<ManualClock>());
    Scene scene;
    auto prototype = GameObject::Make("Grid");
    // The template is built once, outside the loop, so only copying it is timed.
    AddGrid(*prototype);
    for (auto _ : state) {
        GameObject& copy = Instantiate(*prototype, nullptr);
        benchmark::DoNotOptimize(&copy);
        // Removing the copy and running a frame happen with the timer stopped. Without the removal
        // the scene would gain another 201 objects and more with each iteration.
        state.PauseTiming();
        Destroy(copy);
        runtime.Tick();
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateGrid)->Unit(benchmark::kMicrosecond);

void FrameWithWindowAndDialog(benchmark::State& state) {
    Runtime runtime(std::make_unique<ManualClock>());
    Scene scene;
    // Both builders are registered ahead of the Show calls, which name only a type and pass no
    // object.
    Resources::Register("GridWindow", [] {
        auto root = GameObject::Make("GridWindow");
        root->transform().Stretch();
        root->AddComponent<GridWindow>();
        AddGrid(*root);
        return root;
    });
    Resources::Register("BenchDialog", [] {
        auto root = GameObject::Make("BenchDialog");
        root->transform().Stretch();
        Quadrix::Ui::MakeDialogFrame(*root, root->AddComponent<BenchDialog>(), {320, 360});
        return root;
    });
    // The manager is created first because Show is static and is handed no manager.
    GameObject::Create("WindowManager").AddComponent<WindowManager>();
    WindowManager::Show<GridWindow>();
    WindowManager::Show<BenchDialog>();
    // Sixty untimed frames keep the work of opening the window and dialog out of the measured
    // ones.
    for (int i = 0; i < 60; ++i)
        runtime.Tick();
    for (auto _ : state)
        runtime.Tick();
    // The library may call this function several times while it settles the iteration count, and
    // each call registers the same two names, so they are cleared at the end.
    Resources::Clear();
}
BENCHMARK(FrameWithWindowAndDialog)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
