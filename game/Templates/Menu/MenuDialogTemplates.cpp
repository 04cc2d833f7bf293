/*
 * Builds the menu's dialogs on a shared frame: a panel with a badge, title and message, and one or
 * two buttons at the bottom. Two templates cover the common shapes, a delete step with two buttons
 * and a notice with one, and take the dialog component as their type argument. The consent dialog
 * is put together separately because its longer text needs other sizes. In each case the component
 * goes on the root first, the frame is made around it, and the buttons are bound last.
 */
#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/Consent/ConsentDialog.h"
#include "framework/Windows/LoadingDialog.h"
#include "framework/Windows/Menu/DamagedDataDialog.h"
#include "framework/Windows/Menu/DeleteDataConfirmationDialog.h"
#include "framework/Windows/Menu/DeleteDataDialog.h"
#include "framework/Windows/Menu/EndOfLevelsDialog.h"
#include "game/Templates/Menu/MenuTemplateBuilders.h"
#include "game/Ui/Theme.h"
#include "game/Ui/UiKit.h"

namespace Quadrix::MenuTemplates {
namespace {
using namespace Ui;

// The size for two buttons; the notices and the consent dialog keep the width and set their own
// height.
constexpr Engine::Vector2 PanelSize{315, 350};

// bottom is measured up from the panel's lower edge. With a height of 50, the buttons at 22 and 82
// leave 10 between them.
Engine::Button& DialogButton(Engine::GameObject& panel, const char* name, float bottom, const char* key,
                             ButtonKind kind) {
    auto& object = Node(panel, name, Anchor::Bottom, {0, bottom}, {267, 50});
    return CaptionButton(object, key, kind);
}

// Dialog can be any component that MakeDialogFrame accepts and that has SetButtons taking the
// delete button first and the cancel button second. Both are plain buttons, so swapping them would
// compile and exchange their roles.
template <typename Dialog>
std::unique_ptr<Engine::GameObject> BuildDeleteStep(const char* name, const char* titleKey,
                                                    const char* textKey) {
    auto root = Engine::GameObject::Make(name);
    auto& dialog = root->AddComponent<Dialog>();
    auto& panel = MakeDialogFrame(*root, dialog, PanelSize);
    DialogMessage(panel, "!", Theme::Danger, titleKey, textKey);
    auto& remove = DialogButton(panel, "_deleteButton", 82, "delete", ButtonKind::Danger);
    auto& cancel = DialogButton(panel, "_cancelButton", 22, "cancel", ButtonKind::Secondary);
    dialog.SetButtons(remove, cancel);
    return root;
}
} // namespace

std::unique_ptr<Engine::GameObject> BuildDeleteDataDialog() {
    return BuildDeleteStep<VxCore::Windows::DeleteDataDialog>("DeleteDataDialog", "delete_data_title",
                                                              "delete_data_text");
}

// The same card as the first delete dialog; the component type, the root's name and the two text
// keys set the steps apart.
std::unique_ptr<Engine::GameObject> BuildDeleteDataConfirmationDialog() {
    return BuildDeleteStep<VxCore::Windows::DeleteDataConfirmationDialog>(
        "DeleteDataConfirmationDialog", "delete_data_confirm_title", "delete_data_confirm_text");
}

namespace {
// A message card with one close button: the end of the levels, or a level still on its way.
template <typename Dialog>
std::unique_ptr<Engine::GameObject> BuildNotice(const char* name, const char* icon, Engine::Color iconColor,
                                                const char* titleKey, const char* textKey) {
    auto root = Engine::GameObject::Make(name);
    auto& dialog = root->AddComponent<Dialog>();
    // 60 lower than PanelSize, the step from one button to the next (82 - 22), since there is no
    // second button. Dialog must offer SetCloseButton.
    auto& panel = MakeDialogFrame(*root, dialog, {PanelSize.x, 290});
    DialogMessage(panel, icon, iconColor, titleKey, textKey);
    dialog.SetCloseButton(DialogButton(panel, "_closeButton", 22, "ok", ButtonKind::Primary));
    return root;
}
} // namespace

std::unique_ptr<Engine::GameObject> BuildEndOfLevelsDialog() {
    return BuildNotice<VxCore::Windows::EndOfLevelsDialog>("EndOfLevelsDialog", "\xE2\x98\x85",
                                                           Theme::Accent, // ★
                                                           "end_of_levels_title", "end_of_levels_text");
}

std::unique_ptr<Engine::GameObject> BuildDamagedDataDialog() {
    return BuildNotice<VxCore::Windows::DamagedDataDialog>("DamagedDataDialog", "!", Theme::Danger,
                                                           "data_damaged_title", "data_damaged_text");
}

std::unique_ptr<Engine::GameObject> BuildConsentDialog() {
    auto root = Engine::GameObject::Make("ConsentDialog");
    auto& dialog = root->AddComponent<VxCore::ConsentDialog>();
    // 90 taller than PanelSize, to make room for the longer message set below.
    auto& panel = MakeDialogFrame(*root, dialog, {PanelSize.x, 440});
    DialogMessage(panel, "\xE2\x9A\x90", Theme::Primary, "consent_title",
                  "consent_text"); // ⚐
    // The consent title and text are longer than other dialogs' in either language.
    panel.FindChild("Title")->GetComponent<Engine::Text>()->SetFontSize(18);
    // "Title" and "Message" must be the names DialogMessage gives its children, as the results of
    // FindChild are used without a check. Both changes therefore have to come after DialogMessage.
    panel.FindChild("Message")->transform().SetSizeDelta({265, 150});
    auto& accept = DialogButton(panel, "_acceptButton", 82, "consent_accept", ButtonKind::Primary);
    auto& decline = DialogButton(panel, "_declineButton", 22, "consent_decline", ButtonKind::Secondary);
    dialog.SetButtons(accept, decline);
    return root;
}

// Uses the notice card as well, so this dialog also has an "ok" button, bound through
// SetCloseButton.
std::unique_ptr<Engine::GameObject> BuildLoadingDialog() {
    return BuildNotice<VxCore::Windows::LoadingDialog>("LoadingDialog", "\xE2\x86\xBB", Theme::Primary, // ↻
                                                       "loading", "loading_text");
}

} // namespace Quadrix::MenuTemplates
