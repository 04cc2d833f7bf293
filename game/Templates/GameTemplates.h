#pragma once

namespace Quadrix {

// Registers every template the game creates: its windows, dialogs and "ProjectMainManager".
void RegisterGameTemplates();

} // namespace Quadrix
