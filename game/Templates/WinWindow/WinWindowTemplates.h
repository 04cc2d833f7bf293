#pragma once

namespace Quadrix {

// Registers the "QuadrixWinWindow" template. Object names follow the window's fields
// (_nextButton, _homeButton, _title, _timeField, _gameFieldParent, _giftProgressView, ...).
void RegisterWinWindowTemplates();

} // namespace Quadrix
