#pragma once

#include "engine/core/Scope.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Engine
{

/// QML's way to the platform's translations. Screens use it through `Tr` and `TextBase`.
class Translator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ Language NOTIFY languageChanged)

public:
    explicit Translator(QObject* parent = nullptr);

    QString Language() const;

    /// The term's translation, or the term itself, with its arguments filled in and ready to be wrapped
    /// (`KeepTogether`). The caller passes `language` so that its binding depends on it.
    Q_INVOKABLE QString Translate(const QString& language, const QString& term, const QVariantList& arguments) const;

signals:
    void languageChanged();

private:
    Scope _scope;
};

}
