/*
 * Passes a reply on to the account only if it has text and its request number lies from 101 to
 * 126; others are dropped.
 */
#include "Network/GameLogic.h"

#include "User/CharAttr.h"

void GameLogic::ParseData(const char* data, int len, _tagUserdata& tag)
{
    if (data && len > 0 && tag.nRequestId >= RequestId::PlayTime && tag.nRequestId <= RequestId::ServerAddress)
        CharAttr::getInstance()->ParseData(data, len, tag);
}
