/*
 * Carries one call's type and argument; each setter stores and signals only when the new value
 * differs from the stored one.
 */
#include "cloud/items/jsonrequest.h"

JSONRequest::JSONRequest(JSONRequestType type, const QVariant &data)
    : m_type(type)
    , m_data(data)
{}

JSONRequest::~JSONRequest() = default;

void JSONRequest::setType(JSONRequestType type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

void JSONRequest::setData(const QVariant &data)
{
    if (m_data == data)
        return;
    m_data = data;
    emit dataChanged();
}
