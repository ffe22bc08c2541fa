#include "game/round/RoundScreen.h"

#include "moc_RoundScreen.cpp"
