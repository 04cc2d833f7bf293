/*
 * Builds the debug panel from the options the debug console holds at that moment: a heading for
 * each run of options with the same category, and under it a tappable row per option. The options
 * are walked twice, first to size the list and the panel, then to place the rows, so both passes
 * must use the same heading test and the same heights. The rows are then bound to the window
 * together with the close button.
 */
#include "engine/DI/Container.h"
#include "engine/DI/ProjectContext.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "framework/DebugPanel/DebugPanelWindow.h"
#include "framework/UI/Switcher.h"
#include "game/Templates/Menu/MenuTemplateBuilders.h"
#include "game/Ui/Theme.h"
#include "game/Ui/UiKit.h"
#include "services/DebugConsole/DebugConsole.h"

namespace Quadrix::MenuTemplates {
namespace {
using namespace Ui;

constexpr float PanelWidth = 330;
constexpr float RowHeight = 40;
constexpr float RowGap = 6;
constexpr float HeaderHeight = 26;

// Returns a copy of the options, or an empty list when there is no project context or no console
// in it; the panel then has just its title and close button.
std::vector<Services::DebugConsole::DebugOption> ConsoleOptions() {
    auto* container = Engine::DI::ProjectContext::Get();
    auto* console = container ? container->TryResolve<Services::DebugConsole::DebugConsole>() : nullptr;
    return console ? console->Options() : std::vector<Services::DebugConsole::DebugOption>{};
}

// A row named after its option: the whole row is the button, a toggle also shows its switch.
VxCore::DebugPanel::DebugPanelWindow::Row OptionRow(Engine::GameObject& list, const std::string& name,
                                                    bool toggle, float top) {
    auto& object = Row(list, name, top, RowHeight);
    Panel(object, Theme::Surface, Theme::CornerSmall).SetBorder(2, Theme::Border);
    // Option names are the code's own: a developer tool, not translated.
    Label(Node(object, "Caption", Anchor::Left, {12, 0}, {220, RowHeight}), name,
          {Theme::SmallSize, Theme::Text, true, Engine::HorizontalAlign::Left});
    // A null switcher marks an option that is not a toggle.
    VxCore::DebugPanel::DebugPanelWindow::Row row{&object.AddComponent<Engine::Button>(), nullptr};
    if (toggle) row.switcher = &Switch(object, "Switcher");
    return row;
}

} // namespace

// Built when first shown, after the container has filled the console: one row per option.
std::unique_ptr<Engine::GameObject> BuildDebugPanelWindow() {
    const auto options = ConsoleOptions();
    int categories = 0;
    // A heading is counted wherever the category differs from the previous option's, so a category
    // that comes back later gets a second heading. For categories A, A, B the list is 3 * 46 + 2 *
    // 26 = 190 high.
    for (std::size_t i = 0; i < options.size(); ++i)
        if (i == 0 || options[i].category != options[i - 1].category) ++categories;
    const float listHeight = static_cast<float>(options.size()) * (RowHeight + RowGap) +
                             static_cast<float>(categories) * HeaderHeight;

    auto root = Engine::GameObject::Make("DebugPanelWindow");
    auto& window = root->AddComponent<VxCore::DebugPanel::DebugPanelWindow>();
    // Of the extra 140, 60 lie above the list for the title and 80 below it, where the close
    // button takes 20 to 70.
    auto& panel = MakeDialogFrame(*root, window, {PanelWidth, listHeight + 140});
    Label(Node(panel, "Title", Anchor::Top, {0, -18}, {280, 32}), "Debug panel",
          {Theme::HeadingSize, Theme::Text, true});

    auto& list = Node(panel, "Options", Anchor::Top, {0, -60}, {PanelWidth - 36, listHeight});
    std::vector<VxCore::DebugPanel::DebugPanelWindow::Row> rows;
    float top = 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (i == 0 || options[i].category != options[i - 1].category) {
            Label(Node(list, options[i].category, Anchor::TopLeft, {4, -top}, {200, HeaderHeight}),
                  options[i].category,
                  {Theme::SmallSize, Theme::TextMuted, true, Engine::HorizontalAlign::Left});
            top += HeaderHeight;
        }
        // Headings add no entry, so rows[i] stands for options[i].
        rows.push_back(OptionRow(list, options[i].name, options[i].IsToggle(), top));
        top += RowHeight + RowGap;
    }
    auto& close = CaptionButton(Node(panel, "_closeButton", Anchor::Bottom, {0, 20}, {267, 50}), "ok",
                                ButtonKind::Secondary);
    window.BindRows(std::move(rows), close);
    return root;
}

} // namespace Quadrix::MenuTemplates
