#pragma once
// A window's name as the registry and the modal runner take it, from its class's constant.
#include <QString>

template <class W> QString WindowName()
{
    return QString::fromLatin1(W::kName);
}
