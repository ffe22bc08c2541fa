#pragma once

#include <QQmlComponent>
#include <QUrl>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// The QML files of all linked modules, by file name without the extension. Each is compiled once.
class Templates
{
public:
    explicit Templates(QQmlEngine& engine);

    /// Null when there is no such file.
    QQmlComponent* Find(std::string_view name);
    std::vector<std::string> Names() const;

    /// Adds a template given as QML text.
    void Define(const std::string& name, std::string_view qml);

    /// Compiles every file on the QML engine's own thread, so that opening a screen later does not have to.
    void CompileInBackground();

private:
    struct Entry
    {
        QUrl Url;
        std::unique_ptr<QQmlComponent> Compiled;
    };

    QQmlEngine& _engine;
    std::map<std::string, Entry, std::less<>> _entries;
};

}
