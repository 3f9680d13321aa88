/*
 * Moves program lines between a std::string and the system clipboard, converting through UTF-8 in
 * both directions.
 */
#include "actions/LinesClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

void PutLinesOnClipboard(const std::string& lines)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(lines));
}

std::string LinesFromClipboard()
{
    return QGuiApplication::clipboard()->text().toStdString();
}
