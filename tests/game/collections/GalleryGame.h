/*
 * Sets up a running game with the gallery within reach and gives its tests a view of what the
 * gallery stores, caches and downloads. Saved lists go straight through the preferences, past the
 * game's own objects.
 */
#pragma once

#include "../shell/RunningGame.h"
#include "backend/LocalBackend.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

/// The whole game, for a player whose gallery is open.
class GalleryGame : public RunningGame
{
protected:
    // Runs before the body of each test, so a test can still change these values with a later
    // `Play`.
    GalleryGame() { Play("set Persistent_bingoPoints 5\n config galleryLevel 4"); }

    void ReachMenu() { Play("wait GalleryButton\n advance 3"); }
    void SetList(const std::string& field, const std::string& list)
    {
        Engine::Preferences::SetString("Persistent_" + field, list);
    }
    static std::string List(const std::string& field) { return Engine::Preferences::GetString("Persistent_" + field); }

    static std::filesystem::path CacheFile(const std::string& name) { return Engine::Folders::Persistent() / name; }
    static std::string Served(const std::string& path)
    {
        // A missing file gives an empty text, so a comparison with it fails only if the other side
        // holds something.
        return Engine::ReadFile(Engine::Folders::Packaged().parent_path() / "served/gallery" / path).value_or("");
    }

    /// The pictures that the backend was asked for, in order, as "3/1.jpg".
    std::vector<std::string> Downloads()
    {
        std::vector<std::string> paths;
        // Keeps one character before the last slash, so ".../3/1.jpg" becomes "3/1.jpg". This
        // relies on folder names of one character.
        for (const Backend::WebRequest& request : session.GetBackend().WebRequests(".jpg"))
            paths.push_back(request.path.substr(request.path.rfind('/') - 1));
        return paths;
    }
};
