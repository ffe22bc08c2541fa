#include "game/meta/gallery/ImageLoader.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Waits.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Images.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/events/EventController.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"

#include <fmt/format.h>

#include <algorithm>

namespace App
{

using namespace Engine;
using namespace std::chrono_literals;

namespace
{

constexpr int LAST_PACKAGED_MAP = 2;
constexpr int LAST_PACKAGED_PICTURE = 2;
constexpr int FAILURES_PER_SERVER = 3;
constexpr auto POLL_INTERVAL = 30ms;
constexpr auto STALL_TIMEOUT = 10'001ms;
constexpr auto DELIVERY_PAUSE = 100ms;

std::string FileName(int pictureInd, int mapInd, std::string_view suffix = {})
{
    return fmt::format("{}_{}{}.jpg", mapInd, pictureInd, suffix);
}

std::vector<std::string> BaseAddresses()
{
    return AppConfig::GetGalleryImagesUrlsValue().value_or(std::vector<std::string>());
}

/// Null for what is no picture. A single pixel is what some servers send in place of an error.
QImage DecodePicture(ByteView bytes)
{
    const QImage picture = Images::Decode(bytes).value_or(QImage());
    return picture.size() == QSize(1, 1) ? QImage() : picture;
}

/// Deletes a file that holds no picture, so that the next load replaces it. A picture without transparency is decoded
/// at four bytes a pixel; `format` can make it smaller.
Task<QImage> ReadPicture(const std::filesystem::path& file, QImage::Format format = QImage::Format_Invalid)
{
    return ThreadPool::Run([file, format] {
        const QImage picture = DecodePicture(AsBytes(ReadFile(file).value_or("")));
        if (picture.isNull())
            DeleteFile(file);
        // A converted copy, as converting in place may keep the larger buffer.
        return picture.isNull() || format == QImage::Format_Invalid ? picture : picture.convertToFormat(format);
    });
}

Task<HttpResponse> ReadPackaged(const std::filesystem::path& file)
{
    return ThreadPool::Run([file] {
        const auto content = ReadFile(file);
        return HttpResponse{.Status = content ? 200 : 404, .ContentType = {}, .Body = ToBytes(content.value_or(""))};
    });
}

Task<> SaveImageToFile(std::filesystem::path file, Bytes bytes)
{
    if (co_await ThreadPool::Run([file, bytes] { return WriteFileWhole(file, AsText(bytes)); }))
    {
        Console::Info("[LevelDataLoader] " + file.string() + " saved");
        co_return;
    }
    if (PlayerPrefsHelper* helper = PlayerPrefsHelper::Instance())
        helper->CastNoSpacePopup([helper, file, bytes] { helper->GetScope().Run(SaveImageToFile(file, bytes)); });
    Console::Info("[LevelDataLoader] WRITE ERROR: NO DISK SPACE");
}

void LogFailedRequest(bool isNetworkError)
{
    Console::Error(
        Format("DownloadImageTask: Failed isNetworkError = {0} isHttpError = {1}", isNetworkError, !isNetworkError));
}

}

ImageLoader::ImageLoader(Scope& mono, int pictureInd, int mapInd, Mode mode)
    : mMono(mono), mMode(mode), mPictureData{pictureInd, mapInd}
{
}

bool ImageLoader::IsPictureInCache(int pictureInd, int mapInd)
{
    return FileExists(Folders::Persistent() / FileName(pictureInd, mapInd));
}

void ImageLoader::StartLoad()
{
    if (const auto addresses = BaseAddresses(); !addresses.empty())
    {
        currentLinkInd = std::min(currentLinkInd, addresses.size() - 1);
        mUrl = addresses[currentLinkInd];
    }
    mMono.Run(RunLoad(shared_from_this()));
}

Task<> ImageLoader::RunLoad([[maybe_unused]] std::shared_ptr<ImageLoader> keptAlive)
{
    const int picture = mPictureData.pictureInd;
    const int map = mPictureData.mapInd;
    const bool packaged = picture <= LAST_PACKAGED_PICTURE && map <= LAST_PACKAGED_MAP;
    const auto progress = std::make_shared<std::atomic<float>>(0.0f);

    if (mMode == Mode::Thumbnail)
        co_await ReadThumbnailFromFile();
    else if (!packaged && !IsPictureInCache(picture, map))
    {
        Console::Info("Current cnd link = " + mUrl);
        Log("Загрузка картинки {0}_{1} из СДН | onlyForCache = {2}");
        OnWebLoading.Raise(picture);
        const std::string address = fmt::format("{}{}/{}.jpg", mUrl, map, picture);
        // A slow download may take as long as it needs, provided that it moves.
        const HttpRequest request{.Url = address, .Headers = {}, .Body = {}, .Timeout = 0s, .Progress = progress};
        co_await DownloadImageTask({address, progress, Http::Send(request)});
    }
    else if (mMode == Mode::CacheOnly)
        Complete({});
    else if (packaged)
    {
        Log("Загрузка картинки {0}_{1} из данных игры");
        const auto file = Folders::Packaged() / FileName(picture, map);
        co_await DownloadImageTask({file.string(), progress, ReadPackaged(file)});
    }
    else
        co_await ReadImgFromFile();
}

Task<std::optional<Bytes>> ImageLoader::Receive(Transfer loadOperation)
{
    float seen = 0;
    for (auto stalled = 0ms; !loadOperation.response.IsDone();)
    {
        if (stalled >= STALL_TIMEOUT)
        {
            Console::Error("DownloadImageTask: Timeout abort");
            LogFailedRequest(true);
            co_return std::nullopt;
        }
        EventController::Invoke(EventMessage::ImageLoadProgress, seen);
        co_await DelayReal(POLL_INTERVAL);
        const float progress = *loadOperation.progress;
        stalled = progress > seen ? 0ms : stalled + POLL_INTERVAL;
        seen = progress;
    }

    try
    {
        HttpResponse response = co_await std::move(loadOperation.response);
        if (response.IsSuccess())
            co_return std::move(response.Body);
        LogFailedRequest(false);
    }
    catch (const HttpError&)
    {
        LogFailedRequest(true);
    }
    co_return std::nullopt;
}

Task<> ImageLoader::DownloadImageTask(Transfer loadOperation)
{
    const std::string address = loadOperation.address;
    const std::optional<Bytes> bytes = co_await Receive(std::move(loadOperation));
    if (!bytes)
        co_return RiseOnLoadFailed();

    const QImage picture = co_await ThreadPool::Run([file = *bytes] { return DecodePicture(file); });
    if (picture.isNull())
    {
        Console::Error("DownloadImageTask: Failed downloadHandler = newTexture.width == 1 texture.height == 1");
        co_return RiseOnLoadFailed();
    }
    co_await DelayReal(DELIVERY_PAUSE);

    if (mMode == Mode::Plain)
    {
        Console::Info(address + " загружено");
        Complete(picture);
        if (!FileExists(ThumbnailFile()))
            co_await SaveSaveThumbnailToFile(picture);
        co_return;
    }
    if (mMode == Mode::CacheOnly)
        Console::Info("DownloadImageTask: Write to cache...");
    co_await SaveImageToFile(PictureFile(), *bytes);
    co_await SaveSaveThumbnailToFile(picture);
    Complete(mMode == Mode::Forced ? picture : QImage());
}

Task<> ImageLoader::ReadImgFromFile()
{
    Log("Загрузка картинки {0}_{1} из кеша");
    const QImage picture = co_await ReadPicture(PictureFile());
    if (picture.isNull())
    {
        Console::Error("ReadImgFromFile: Read fail = newTexture.width == 1 texture.height == 1");
        co_return RiseOnLoadFailed();
    }
    Console::Info(PictureFile().string() + " загружено");
    Complete(picture);
    // The picture has come, so a thumbnail that cannot be made is no failure of this load: reported after the success,
    // it would count towards the switch of server and tell the screen that a picture it shows had failed.
    if (!FileExists(ThumbnailFile()))
        co_await SaveSaveThumbnailToFile(picture);
}

Task<> ImageLoader::ReadThumbnailFromFile()
{
    if (!FileExists(ThumbnailFile()))
        co_return Log("Превью {0}_{1} в кеше нет!");

    Log("Загружаю превью {0}_{1} из кеша...");
    // Every thumbnail that arrives is kept for as long as the game runs, so in two bytes a pixel, not four: drawn at
    // the size of a tile in the gallery's row, the colours that it loses do not show.
    const QImage thumbnail = co_await ReadPicture(ThumbnailFile(), QImage::Format_RGB16);
    if (thumbnail.isNull())
    {
        Console::Error(Format("Try/Catch => {0}", ThumbnailFile().string() + " holds no picture"));
        co_return RiseOnLoadFailed();
    }
    Console::Info("Thumbnail " + ThumbnailFile().string() + " loaded");
    Complete(thumbnail);
}

Task<> ImageLoader::SaveSaveThumbnailToFile(QImage picture)
{
    Bytes png =
        co_await ThreadPool::Run([picture] { return Images::EncodePng(Images::Resize(picture, THUMBNAIL_SIZE)); });
    co_await SaveImageToFile(ThumbnailFile(), std::move(png));
}

void ImageLoader::Log(std::string_view format) const
{
    Console::Info(Format(format, mPictureData.mapInd, mPictureData.pictureInd, mMode == Mode::CacheOnly));
}

void ImageLoader::Complete(const QImage& picture)
{
    mPictureData.picture = picture;
    OnLoadComplete.Raise(mPictureData);
}

void ImageLoader::RiseOnLoadFailed()
{
    if (++LoadFailCount == FAILURES_PER_SERVER)
    {
        LoadFailCount = 0;
        if (const auto addresses = BaseAddresses(); !addresses.empty())
        {
            currentLinkInd = (currentLinkInd + 1) % addresses.size();
            Console::Info(Format("{0} url activated = {1}", currentLinkInd, addresses[currentLinkInd]));
        }
    }
    OnLoadFailed.Raise({mPictureData, mUrl});
}

std::filesystem::path ImageLoader::PictureFile() const
{
    return Folders::Persistent() / FileName(mPictureData.pictureInd, mPictureData.mapInd);
}

std::filesystem::path ImageLoader::ThumbnailFile() const
{
    return Folders::Persistent() / FileName(mPictureData.pictureInd, mPictureData.mapInd, "tn");
}

void ImageLoader::Reset()
{
    LoadFailCount = 0;
    currentLinkInd = 0;
}

}
