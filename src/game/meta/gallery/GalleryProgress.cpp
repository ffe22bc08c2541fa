#include "game/meta/gallery/GalleryProgress.h"

#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace App
{
namespace
{

constexpr std::size_t LIST_LENGTH = 4;
constexpr std::size_t FLAGS_PER_INT = 32;

bool IsMap(int map)
{
    return map >= 1 && map <= GalleryProgress::MAP_COUNT;
}

PlayerValue<IntList>& FlagsOf(int map)
{
    UserData& user = UserData::Instance();
    return *std::array{&user.picture1Progress, &user.picture2Progress, &user.picture3Progress, &user.picture4Progress}
                .at(map - 1);
}

std::vector<int> Padded(const PlayerValue<IntList>& field)
{
    std::vector<int> list = field.Value().value_or(std::vector<int>());
    list.resize(LIST_LENGTH);
    return list;
}

}

int GalleryProgress::GetCurrentPictureInd(int mapInd)
{
    return IsMap(mapInd) ? std::max(0, Padded(UserData::Instance().picturesProgress)[mapInd - 1]) : 0;
}

bool GalleryProgress::IsMapCompleted(int map)
{
    return GetCurrentPictureInd(map) >= AppConfig::GetGalleryImagesPerMapValue();
}

int GalleryProgress::GetPicturePuzzleCount(int mapInd)
{
    const auto sides = AppConfig::GetGalleryPuzzlesPerImageValue();
    if (!sides || sides->empty())
        return MIN_PIECES_PER_SIDE;
    const std::size_t index = std::min<std::size_t>(GetCurrentPictureInd(mapInd), sides->size() - 1);
    // Held to 2 to 11 pieces a side: there is no grid of fewer than two, and from twelve a grid has more pieces than
    // the FLAG_COUNT flags that keep which of them are open.
    return std::clamp((*sides)[index], MIN_PIECES_PER_SIDE, MAX_PIECES_PER_SIDE);
}

std::vector<bool> GalleryProgress::GetPictureProgress(int map)
{
    std::vector<bool> flags;
    if (IsMap(map))
        for (const int word : Padded(FlagsOf(map)))
            for (std::size_t bit = 0; bit < FLAGS_PER_INT; ++bit)
                flags.push_back((static_cast<std::uint32_t>(word) >> bit & 1U) != 0);
    return flags;
}

int GalleryProgress::CountOpenPieces(int map)
{
    const std::size_t side = GetPicturePuzzleCount(map);
    std::vector<bool> flags = GetPictureProgress(map);
    flags.resize(side * side);
    return static_cast<int>(std::ranges::count(flags, true));
}

void GalleryProgress::SavePuzzleProgress(int map, const std::vector<bool>& progress)
{
    if (!IsMap(map))
        return;
    std::vector<int> words(LIST_LENGTH);
    for (std::size_t flag = 0; flag < std::min<std::size_t>(progress.size(), FLAG_COUNT); ++flag)
        if (progress[flag])
            words[flag / FLAGS_PER_INT] |= static_cast<int>(1U << flag % FLAGS_PER_INT);
    FlagsOf(map).SetValue(words);
}

void GalleryProgress::ResetPictureProgress(int map)
{
    SavePuzzleProgress(map, {});
}

void GalleryProgress::UnlockNextPicture(int map)
{
    if (!IsMap(map))
        return;
    PlayerValue<IntList>& field = UserData::Instance().picturesProgress;
    std::vector<int> completed = Padded(field);
    completed[map - 1] = GetCurrentPictureInd(map) + 1;
    field.SetValue(completed);
    ResetPictureProgress(map);
}

void GalleryProgress::CreateMissingLists()
{
    const auto create = [](PlayerValue<IntList>& field) {
        if (const IntList list = field.Value(); !list || list->empty())
            field.SetValue(Padded(field));
    };
    create(UserData::Instance().picturesProgress);
    for (int map = 1; map <= MAP_COUNT; ++map)
        create(FlagsOf(map));
}

}
