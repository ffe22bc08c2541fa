#include "game/shell/player/UserDataMergePopup.h"

#include "moc_UserDataMergePopup.cpp"
