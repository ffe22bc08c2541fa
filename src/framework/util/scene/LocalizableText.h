#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

#include <QString>

#include <string>

namespace Corvana::Framework
{

/// The translation of the key `value`, with placeholders replaced, kept current through changes of language.
///
///     Label { text: greeting.text; LocalizableText { id: greeting; value: "HELLO_PLAYER" } }
class LocalizableText : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString value MEMBER _value NOTIFY valueChanged)
    Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged)

public:
    using Component::Component;

    /// Has `key` replaced by `value` wherever it stands in the translation. Replacements apply in the order in which
    /// their keys were first given, each to the result of those before it.
    void Replace(const std::string& key, const std::string& value, bool update = true);

    /// An empty key or translation leaves the text as it is.
    void UpdateValue();

    /// Updates every instance that has had its first run.
    static void UpdateAll();

    const QString& Value() const { return _value; }
    const QString& Text() const { return _text; }

signals:
    void valueChanged();
    void textChanged();

protected:
    void OnCreated() override;
    void OnFirstRun() override;

private:
    std::string GetText() const;

    QString _value;
    QString _text;
    Engine::OrderedMap<std::string, std::string> _replaceValues;
};

}
