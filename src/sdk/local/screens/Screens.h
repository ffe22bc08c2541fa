#pragma once

#include "sdk/local/screens/SheetScreen.h"

#include <QString>

// What each stand-in's QML file shows and may do. They all act on `StandIns::Current()`.

namespace Sdk::Local
{

class FullscreenAds;

/// Puts the screens of the installed stand-ins on the stage's overlay.
void AddScreensToStage();

class TestAd : public Sdk::Local::SheetScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool rewarded MEMBER _rewarded NOTIFY changed)
    Q_PROPERTY(double progress READ Progress NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY changed)

public:
    double Progress() const;
    int SecondsLeft() const;
    Q_INVOKABLE void Click();
    Q_INVOKABLE void Close();

private:
    void OnCreated() override;
    FullscreenAds& Ads() const;

    bool _rewarded = false;
};

class TestBanner : public Sdk::Local::SheetScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool atTop READ AtTop NOTIFY changed)

public:
    bool AtTop() const;
    Q_INVOKABLE void Click();

private:
    void OnCreated() override;
};

class TestConsent : public Sdk::Local::SheetScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Decline();

private:
    void OnCreated() override;
};

class TestPurchase : public Sdk::Local::SheetScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString productId READ ProductId NOTIFY changed)
    Q_PROPERTY(QString price READ Price NOTIFY changed)

public:
    QString ProductId() const;
    QString Price() const;
    Q_INVOKABLE void Buy();
    Q_INVOKABLE void Cancel();
    Q_INVOKABLE void DeclinePayment();

private:
    void OnCreated() override;
};

class TestLogin : public Sdk::Local::SheetScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString firstName READ FirstName CONSTANT)

public:
    QString FirstName() const;
    Q_INVOKABLE void LogIn();
    Q_INVOKABLE void Cancel();

private:
    void OnCreated() override;
};

class TestReview : public Sdk::Local::SheetScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Close();

private:
    void OnCreated() override;
};

}
