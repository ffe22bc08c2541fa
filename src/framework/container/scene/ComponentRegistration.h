#pragma once

#include "framework/container/IBaseDIService.h"

#include <QQmlComponent>
#include <QQuickItem>

#include <functional>
#include <string>

// Registrations that make a new scene component at every resolution. It belongs to its parent, by default the active
// scene, and has its members injected before its life cycle begins.

namespace Corvana::Framework
{

namespace Detail
{
std::shared_ptr<IComponentSource> NewObjectSource(std::function<QQuickItem*()> create, QQuickItem* parent,
                                                  std::string objectName);
std::shared_ptr<IComponentSource> TemplateCopySource(QQmlComponent* source, QQuickItem* parent);
}

/// Without `newObjectName`, the object is named after the class.
template <std::derived_from<Service> TService>
Registration& RegisterComponentOnNewObject(IBaseDIService& builder, QQuickItem* parent = nullptr,
                                           std::string newObjectName = {})
{
    auto source = Detail::NewObjectSource([] { return new TService; }, parent, std::move(newObjectName));
    return builder.Register(Registration(Type::Of<TService>(), std::move(source)).AsSelf());
}

/// The root of the template `source` is a `TService`.
template <std::derived_from<Service> TService>
Registration& RegisterComponentInTemplateCopy(IBaseDIService& builder, QQmlComponent* source,
                                              QQuickItem* parent = nullptr)
{
    return builder.Register(Registration(Type::Of<TService>(), Detail::TemplateCopySource(source, parent)).AsSelf());
}

}
