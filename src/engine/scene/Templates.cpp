/*
 * Indexes the QML resources by name and compiles each on first use or ahead of time. `Find`,
 * `Define` and `CompileInBackground` share one map, in which an entry without a component has not
 * been compiled yet.
 */
#include "engine/scene/Templates.h"

#include <QDirIterator>
#include <QQmlEngine>

namespace Engine
{

Templates::Templates(QQmlEngine& engine) : _engine(engine)
{
    _engine.addImportPath("qrc:/qml");
    for (QDirIterator files(":/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
    {
        const QFileInfo file = files.nextFileInfo();
        // ":/qml/shop/Card.qml" is stored as "Card" with the URL "qrc:/qml/shop/Card.qml". Of two
        // files with the same name, the one visited last stays.
        _entries[file.baseName().toStdString()].Url = QUrl("qrc" + file.filePath());
    }
}

QQmlComponent* Templates::Find(std::string_view name)
{
    const auto found = _entries.find(name);
    if (found == _entries.end())
        return nullptr;

    // Loading a file that is still compiling in the background waits for it.
    auto& [url, compiled] = found->second;
    if (!compiled || compiled->isLoading())
        compiled = std::make_unique<QQmlComponent>(&_engine, url, QQmlComponent::PreferSynchronous);
    // A template with errors is returned too; they surface when it is instantiated.
    return compiled.get();
}

std::vector<std::string> Templates::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : _entries)
        names.push_back(name);
    return names;
}

void Templates::Define(const std::string& name, std::string_view qml)
{
    // Defining a name again deletes its earlier component, so pointers that `Find` gave for it
    // become invalid.
    auto& [url, compiled] = _entries[name];
    url = QUrl(QString::fromStdString("qrc:/defined/" + name + ".qml"));
    compiled = std::make_unique<QQmlComponent>(&_engine);
    compiled->setData(QByteArray(qml.data(), std::ssize(qml)), url);
}

void Templates::CompileInBackground()
{
    for (auto& [name, entry] : _entries)
    {
        if (!entry.Compiled)
            entry.Compiled = std::make_unique<QQmlComponent>(&_engine, entry.Url, QQmlComponent::Asynchronous);
    }
}

}
