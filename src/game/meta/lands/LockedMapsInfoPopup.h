/*
 * Declares a popup with three constant properties; they are set in the constructor and have no
 * setter, so QML can read them without a change signal.
 */
#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

/// Explains how the lands open, and what they give.
class LockedMapsInfoPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString ticketIcon MEMBER mTicketIcon CONSTANT)
    Q_PROPERTY(QString hintTerm MEMBER mHintTerm CONSTANT)
    Q_PROPERTY(int additionalBalls MEMBER mAdditionalBalls CONSTANT)

public:
    explicit LockedMapsInfoPopup(QQuickItem* parent = nullptr);

private:
    QString mTicketIcon;
    QString mHintTerm;
    int mAdditionalBalls;
};

}
