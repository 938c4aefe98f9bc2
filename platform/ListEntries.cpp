/*
 * A flat list model of texts, one row each with no children. Each change is framed by Qt's begin
 * and end notifications so that attached views follow; append and removals announce only the rows
 * they touch, while assign resets the whole model.
 */
#include "platform/ListEntries.h"

void ListEntries::append(const QStringList& texts)
{
    // No rows are announced for nothing: an empty range would have last before first.
    if (texts.isEmpty())
        return;
    const int first = static_cast<int>(m_texts.size());
    // New rows run from the old size onward; three texts appended to five give rows 5 to 7.
    beginInsertRows({}, first, first + static_cast<int>(texts.size()) - 1);
    if (m_texts.isEmpty())
        m_texts = texts;
    else
        m_texts += texts;
    endInsertRows();
}

void ListEntries::removeAt(int row)
{
    if (row < 0 || row >= m_texts.size())
        return;
    beginRemoveRows({}, row, row);
    m_texts.removeAt(row);
    endRemoveRows();
}

void ListEntries::clear()
{
    if (m_texts.isEmpty())
        return;
    beginRemoveRows({}, 0, static_cast<int>(m_texts.size()) - 1);
    m_texts.clear();
    endRemoveRows();
}

void ListEntries::assign(const QStringList& texts)
{
    beginResetModel();
    m_texts = texts;
    endResetModel();
}

int ListEntries::rowCount(const QModelIndex& parent) const
{
    // A valid parent asks for children, which a flat list never has.
    return parent.isValid() ? 0 : static_cast<int>(m_texts.size());
}

QVariant ListEntries::data(const QModelIndex& index, int role) const
{
    // Rows past the end and roles other than display and edit give an empty QVariant.
    if (!index.isValid() || index.row() >= m_texts.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_texts.at(index.row());
}
