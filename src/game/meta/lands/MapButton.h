#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace App
{

/// The menu's lands button. While the lands are closed it counts the tickets, which fly into it after a round; the one
/// that completes the total unlocks it and opens the choice of maps. It is hidden until `Init`.
class MapButton : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString ticketIcon MEMBER mTicketIcon NOTIFY changed)
    /// The count on display, which lags behind the stored one while tickets fly.
    Q_PROPERTY(int ticketsCount MEMBER mTempTicketsCount NOTIFY changed)
    Q_PROPERTY(bool open MEMBER mOpen NOTIFY changed)
    Q_PROPERTY(bool dimmed READ IsDimmed NOTIFY changed)
    /// The tickets that the running animation brings; 0 when there is none.
    Q_PROPERTY(int income MEMBER mIncome NOTIFY changed)
    /// How far each flying ticket has come, from 0 to 1.
    Q_PROPERTY(QList<qreal> flights MEMBER mFlights NOTIFY flown)

public:
    explicit MapButton(QQuickItem* parent = nullptr);

    /// `callback` opens the choice of maps.
    void Init(std::function<void()> callback);
    void SetTicketsValue(int value);
    void ShowIncomeAnim(int count);
    void ResetButtonTickets();
    bool IsBlockingMenu() const { return mMenuBlocked; }
    bool IsCountingIncome() const { return mIncomeAnimRoutine.HasTasks(); }

    Q_INVOKABLE void OnPressed() { mCallback(); }

signals:
    void changed();
    void flown();
    void ticketArrived();
    void unlocked();

private:
    bool IsDimmed() const;
    Engine::Task<> IncomeRoutine(int count);
    Engine::Task<> FlyTickets();
    void OnTicketArrived(int tickets);
    Engine::Task<> UnlockAnimRoutine();
    void StopIncome();
    void SetMenuBlocked(bool blocked);

    std::function<void()> mCallback;
    QString mTicketIcon;
    int mTempTicketsCount = 0;
    bool mOpen = false;
    int mIncome = 0;
    QList<qreal> mFlights;
    bool mMenuBlocked = false;
    Engine::Scope mIncomeAnimRoutine;
};

}
