/*
 * Looks up a key's translation, fills in the placeholders and emits a signal when the stored text
 * changes. Two events lead to UpdateValue: a language change, heard from creation on, and
 * UpdateAll, heard from the first run on.
 */
#include "framework/util/scene/LocalizableText.h"

#include "engine/core/Errors.h"
#include "engine/core/Event.h"
#include "engine/core/Immortal.h"
#include "engine/core/Text.h"
#include "engine/core/platform/Platform.h"
#include "framework/util/LocaleManager.h"

namespace Corvana::Framework
{

namespace
{

Engine::Event<>& OnUpdateAll()
{
    static Engine::Immortal<Engine::Event<>> event;
    return *event;
}

}

void LocalizableText::Replace(const std::string& key, const std::string& value, bool update)
{
    _replaceValues[key] = value;
    // Passing false lets several replacements be set before one UpdateValue shows them together.
    if (update)
        UpdateValue();
}

void LocalizableText::UpdateValue()
{
    if (const QString trimmed = _value.trimmed(); trimmed != _value)
    {
        // The trimmed key is stored before the signal, so listeners read the new value.
        _value = trimmed;
        emit valueChanged();
    }
    if (const auto text = QString::fromStdString(GetText()); !text.isEmpty() && text != _text)
    {
        _text = text;
        emit textChanged();
    }
}

void LocalizableText::UpdateAll()
{
    OnUpdateAll().Raise();
}

void LocalizableText::OnCreated()
{
    Engine::Platform::Translations().OnLanguageChanged.Add(this, &LocalizableText::UpdateValue);
}

void LocalizableText::OnFirstRun()
{
    OnUpdateAll().Add(this, &LocalizableText::UpdateValue);
    // Catches up with any UpdateAll raised before this instance was listening.
    UpdateValue();
}

std::string LocalizableText::GetText() const
{
    auto text = LocaleManager::GetString(_value.toStdString());
    if (text.empty())
        return text;
    for (const auto& [placeholder, replacement] : _replaceValues)
    {
        // Checked here and not in Replace, so an empty key throws only once a translation is
        // found.
        if (placeholder.empty())
            throw Engine::ArgumentException("A placeholder cannot be empty.");
        // With {a} given as "{b}" and then {b} as "Bo", "Hi {a}" ends as "Hi Bo".
        text = Engine::ReplaceAll(text, placeholder, replacement);
    }
    return text;
}

}

#include "moc_LocalizableText.cpp"
