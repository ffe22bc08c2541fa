#pragma once

#include "engine/core/Event.h"
#include "engine/net/HttpMessages.h"
#include "game/meta/gallery/PictureData.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace App
{

/// One load of a gallery picture or its thumbnail: from the game's own files, the device cache or the picture server.
/// It keeps what it downloads, never retries, and leaves all reading, decoding and writing to workers. Make it with
/// `make_shared` and subscribe before `StartLoad`; it then lasts until it is done or `mono` ends.
class ImageLoader : public std::enable_shared_from_this<ImageLoader>
{
public:
    enum class Mode
    {
        /// Delivers the picture, and keeps only a thumbnail of a download.
        Plain,
        /// Delivers the picture, and keeps a download.
        Forced,
        /// Makes sure that the picture is on the device, and delivers no image.
        CacheOnly,
        /// Raises neither event when the device has no thumbnail.
        Thumbnail,
    };

    static constexpr QSize THUMBNAIL_SIZE{256, 256};

    ImageLoader(Engine::Scope& mono, int pictureInd, int mapInd, Mode mode);

    /// Packaged pictures and thumbnails do not count.
    static bool IsPictureInCache(int pictureInd, int mapInd);

    void StartLoad();

    Engine::Event<const PictureData&> OnLoadComplete;
    Engine::Event<const ImageLoadFailData&> OnLoadFailed;
    /// With the picture's number, before a download.
    Engine::Event<int> OnWebLoading;

private:
    /// Something that is on its way, and the share of it that has come.
    struct Transfer
    {
        std::string address;
        std::shared_ptr<std::atomic<float>> progress;
        Engine::Task<Engine::HttpResponse> response;
    };

    Engine::Task<> RunLoad(std::shared_ptr<ImageLoader> keptAlive);
    Engine::Task<> DownloadImageTask(Transfer loadOperation);
    static Engine::Task<std::optional<Engine::Bytes>> Receive(Transfer loadOperation);
    Engine::Task<> ReadImgFromFile();
    Engine::Task<> ReadThumbnailFromFile();
    Engine::Task<> SaveSaveThumbnailToFile(QImage picture);
    void Log(std::string_view format) const;
    void Complete(const QImage& picture);
    void RiseOnLoadFailed();

    std::filesystem::path PictureFile() const;
    std::filesystem::path ThumbnailFile() const;

public:
    /// Loads begin again at the first server, with no failures counted.
    static void Reset();

private:
    // All loaders share these, so failures in the background also move the loads on screen to the next server.
    static inline int LoadFailCount = 0;
    static inline std::size_t currentLinkInd = 0;

    Engine::Scope& mMono;
    const Mode mMode;
    PictureData mPictureData;
    std::string mUrl;
};

}
