#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace App
{

/// The daubers that mark the cards: which are won and which is in use, the menu's button for the collection, and the
/// flight of a new dauber into it. A sprite is the name of an `Art`, and is empty for none.
class DaubsController : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* daubersCollectionBtn MEMBER mDaubersCollectionBtn REQUIRED)
    Q_PROPERTY(QQuickItem* getDauberFx MEMBER mGetDauberFx REQUIRED)

    Q_PROPERTY(bool collectionOffered MEMBER mCollectionOffered NOTIFY changed)
    Q_PROPERTY(bool collectionLocked MEMBER mCollectionLocked NOTIFY changed)
    /// The dauber on its way into the collection, if any.
    Q_PROPERTY(QString newDauber MEMBER mNewDauber NOTIFY changed)

public:
    static constexpr int DAUBERS_COLLECTION_ENABLE_LEVEL = 5;
    static constexpr const char* SELECTED_DAUBER_STRING = "selectedDauber";

    /// Sprites by collection index.
    struct Collection
    {
        std::map<int, QString> Won;
        std::map<int, QString> NotWon;
    };

    using Component::Component;

    /// Null while the main scene is not loaded.
    static DaubsController* Instance();

    /// The dauber that this very level wins.
    static QString GetDaubForReward(int map, int level);
    /// The dauber for the cards: the selected one, or else the latest won on the map.
    static QString GetDaubForLevel(int map, int level);
    static Collection GetDaubsForCollection();
    static int GetDauberLevelByCollectionItemIndex(int itemIndex);

    /// A collection index, or -1 for none.
    static int SelectedDauber();
    static void SetSelectedDauber(int itemIndex);

    void RefreshDaubersCollectionAvailable();
    void UnlockDaubersCollection();
    /// Blocks the menu until the dauber has arrived.
    void PlayGetDauberAnimation(int dauberLevel);
    Q_INVOKABLE void DaubersCollectionClickHandler();

signals:
    void changed();
    void collectionOpened();
    void dauberArrived();

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void OnDauberArrived();

    QQuickItem* mDaubersCollectionBtn = nullptr;
    QQuickItem* mGetDauberFx = nullptr;
    bool mCollectionOffered = false;
    bool mCollectionLocked = true;
    QString mNewDauber;
    Engine::Scope mFlight;
};

}
