#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

#include <QStringList>

namespace App
{

/// Lists the game's languages, and switches to the one that the player picks. Whoever builds texts in code hears of
/// the change through `ITranslations::OnLanguageChanged`.
class LanguagePopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    /// The codes of the languages that this build offers.
    Q_PROPERTY(QStringList languages READ Languages CONSTANT)
    Q_PROPERTY(QString selected MEMBER mSelected NOTIFY selectedChanged)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    /// Whether a picker exists.
    static bool IsShown() { return sIsShown; }
    static QStringList Languages();
    /// A code that the game has no texts for changes nothing.
    static void SelectLanguage(const std::string& locale);

    void RefreshLanguages();
    Q_INVOKABLE void OnLanguagePressed(const QString& locale);

signals:
    void selectedChanged();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline bool sIsShown = false;

    QString mSelected;
};

}
