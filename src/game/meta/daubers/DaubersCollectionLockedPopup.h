/*
 * Gives QML the level that opens the collection, read from DaubsController's own constant so that
 * the two cannot differ; being fixed, it needs no change signal.
 */
#pragma once

#include "game/meta/daubers/DaubsController.h"
#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

/// Says at which level the collection opens.
class DaubersCollectionLockedPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int level READ Level CONSTANT)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

private:
    static int Level() { return DaubsController::DAUBERS_COLLECTION_ENABLE_LEVEL; }
};

}
