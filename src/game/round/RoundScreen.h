/*
 * Holds pointers to the parts of the round's screen, so that C++ code can reach items created in
 * QML. The scene fills them through required properties, and `GameController` reads the public
 * fields directly. The object does not own what it points to, and it sends no signal when a
 * pointer changes.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// These let the moc output see the full types behind the property pointers, while files that
// include this header need only the forward declarations below.
Q_MOC_INCLUDE("engine/ui/View.h")
Q_MOC_INCLUDE("game/round/balls/BallQueue.h")
Q_MOC_INCLUDE("game/round/balls/BallsPanel.h")
Q_MOC_INCLUDE("game/round/cards/CardTable.h")
Q_MOC_INCLUDE("game/round/tutorial/RoundTutorial.h")
Q_MOC_INCLUDE("game/round/widgets/OfferButton.h")
Q_MOC_INCLUDE("game/round/widgets/RoundCounters.h")
Q_MOC_INCLUDE("game/round/widgets/SkipButton.h")
Q_MOC_INCLUDE("game/shell/adbreak/AdBreakController.h")

class QQuickItem;

namespace Engine
{
class View;
}

namespace App
{

class AdBreakController;
class BallQueue;
class BallsPanel;
class CardTable;
class OfferButton;
class RoundCounters;
class RoundTutorial;
class SkipButton;

/// The pieces of the round's screen, as the scene hands them to the code that plays the round.
class RoundScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::View* gameView MEMBER GameView REQUIRED)
    Q_PROPERTY(Engine::View* topPanel MEMBER TopPanel REQUIRED)
    Q_PROPERTY(Engine::View* adPreloader MEMBER AdPreloader REQUIRED)
    Q_PROPERTY(QQuickItem* boostersAnimationParent MEMBER BoostersAnimationParent REQUIRED)
    Q_PROPERTY(App::CardTable* table MEMBER Table REQUIRED)
    Q_PROPERTY(App::BallQueue* queue MEMBER Queue REQUIRED)
    Q_PROPERTY(App::BallsPanel* numbersPanel MEMBER NumbersPanel REQUIRED)
    Q_PROPERTY(App::RoundCounters* counters MEMBER Counters REQUIRED)
    Q_PROPERTY(App::SkipButton* skipButton MEMBER Skip REQUIRED)
    Q_PROPERTY(App::OfferButton* extraBallsButton MEMBER ExtraBallsButtonWidget REQUIRED)
    Q_PROPERTY(App::OfferButton* hintButton MEMBER HintButtonWidget REQUIRED)
    Q_PROPERTY(App::RoundTutorial* tutorial MEMBER Tutorial REQUIRED)
    Q_PROPERTY(App::AdBreakController* adBreaks MEMBER AdBreaks REQUIRED)

public:
    using QObject::QObject;

    // Null until QML has assigned the properties, so nothing may use the fields before the scene
    // is complete.
    Engine::View* GameView = nullptr;
    Engine::View* TopPanel = nullptr;
    // `GameController::OnCreated` moves it to the stage's kept layer, so its parent is no longer
    // the one the scene gave it.
    Engine::View* AdPreloader = nullptr;
    QQuickItem* BoostersAnimationParent = nullptr;
    CardTable* Table = nullptr;
    BallQueue* Queue = nullptr;
    BallsPanel* NumbersPanel = nullptr;
    RoundCounters* Counters = nullptr;
    SkipButton* Skip = nullptr;
    OfferButton* ExtraBallsButtonWidget = nullptr;
    OfferButton* HintButtonWidget = nullptr;
    RoundTutorial* Tutorial = nullptr;
    AdBreakController* AdBreaks = nullptr;
};

}
