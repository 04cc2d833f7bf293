#pragma once
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "framework/Windows/BaseDialog.h"

// A plain dialog frame for test templates: a full-screen dimmed backdrop and a centred rounded
// panel under root, bound to the dialog. Returns the panel for the dialog's content.
inline Engine::GameObject& BuildDialogFrame(Engine::GameObject& root, VxCore::Windows::BaseDialog& dialog,
                                            float panelWidth = 320, float panelHeight = 360) {
    Engine::GameObject& background = root.AddChild("Background");
    background.transform().Stretch();
    background.AddComponent<Engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& backgroundGroup = background.AddComponent<Engine::CanvasGroup>();

    Engine::GameObject& popup = root.AddChild("Popup");
    popup.transform().SetSizeDelta({panelWidth, panelHeight});
    popup.AddComponent<Engine::Image>().SetCornerRadius(24);
    auto& popupGroup = popup.AddComponent<Engine::CanvasGroup>();
    dialog.BindParts(backgroundGroup, popupGroup, popup.transform());
    return popup;
}
