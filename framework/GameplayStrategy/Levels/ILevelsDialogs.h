#pragma once

namespace VxCore::GameplayStrategy::Levels {

// The dialogs the levels manager opens when a level can't start yet; the application binds them
// to its windows.
class ILevelsDialogs {
public:
    virtual ~ILevelsDialogs() = default;
    // The loading dialog, for a level whose pack is on its way; false when it could not be shown.
    virtual bool ShowLoadingDialog() = 0;
    // Closes the loading dialog shown last; false when it is not open (the player closed it).
    virtual bool CloseLoadingDialog() = 0;
    // The end-of-levels dialog, past the last level.
    virtual void ShowEndOfLevelsDialog() = 0;
};

} // namespace VxCore::GameplayStrategy::Levels
