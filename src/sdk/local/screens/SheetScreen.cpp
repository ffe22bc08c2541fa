#include "sdk/local/screens/SheetScreen.h"

#include "engine/scene/Input.h"

#include <algorithm>
#include <utility>

namespace Sdk::Local
{

void SheetScreen::Follow(Sheet& sheet)
{
    const auto refresh = [this, &sheet] {
        setVisible(sheet.IsOpen());
        emit changed();
    };
    sheet.OnChanged.Add(GetScope(), refresh);
    refresh();
}

void SheetScreen::FollowModal(Sheet& sheet, std::function<void()> onBack)
{
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        static int openings = 0;
        setZ(isVisible() ? ++openings : 0);
    });
    Engine::Input::OnBack.Add(GetScope(), [this, onBack = std::move(onBack)] {
        if (IsFrontmost() && Engine::Input::TakeBack() && onBack)
            onBack();
    });
    Follow(sheet);
}

bool SheetScreen::IsFrontmost() const
{
    return isVisible() &&
           std::ranges::none_of(parentItem()->childItems(), [this](QQuickItem* other) { return other->z() > z(); });
}

}

#include "moc_SheetScreen.cpp"
