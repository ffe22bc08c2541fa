/*
 * Looks up terms in the platform's translations, fills in QML's arguments, and passes on language
 * changes as a signal.
 */
#include "engine/ui/Translator.h"

#include "engine/core/Format.h"
#include "engine/core/platform/Platform.h"
#include "engine/ui/LineBreaks.h"

namespace Engine
{
namespace
{

// Whole and floating numbers stay numbers; anything else becomes text, so true arrives as "true".
FormatArgument ToArgument(const QVariant& value)
{
    switch (value.typeId())
    {
    case QMetaType::Int: return value.toInt();
    case QMetaType::Double: return value.toDouble();
    default: return value.toString().toStdString();
    }
}

}

Translator::Translator(QObject* parent) : QObject(parent)
{
    Platform::Translations().OnLanguageChanged.Add(_scope, [this] { emit languageChanged(); });
}

QString Translator::Language() const
{
    return QString::fromStdString(Platform::Translations().Language());
}

QString Translator::Translate(const QString&, const QString& term, const QVariantList& arguments) const
{
    const std::string key = term.toStdString();
    // A term without a translation serves as its own text, and is still formatted when there are
    // arguments.
    const std::string text = Platform::Translations().Find(key).value_or(key);
    std::vector<FormatArgument> values;
    for (const QVariant& argument : arguments)
        values.push_back(ToArgument(argument));
    return KeepTogether(QString::fromStdString(values.empty() ? text : FormatList(text, values)));
}

}
