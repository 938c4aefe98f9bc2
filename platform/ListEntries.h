#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The entries of a long ListControl: its list of texts, shared, shown without
// an item per entry.
class ListEntries : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Added after the last entry, in order.
    void append(const QStringList& texts);
    void removeAt(int row);
    void clear();
    // Every entry replaced at once.
    void assign(const QStringList& texts);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_texts;
};
