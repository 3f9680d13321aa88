#include "form/ProgramLinesPanel.h"

#include <QPlainTextEdit>

#include <utility>

namespace {

class LinesField : public QPlainTextEdit {
public:
    explicit LinesField(QWidget* parent)
        : QPlainTextEdit(parent)
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTabChangesFocus(true);
        setAcceptDrops(false);
    }
};

// The text as the field gives it back: one line feed between lines, as the
// field keeps a line break of any kind.
QString AsShown(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

ProgramLinesPanel::ProgramLinesPanel(QWidget* parent)
    : QWidget(parent)
{
    // The field covers the whole panel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A place in the window's tab order, which the field takes once made.
    setFocusPolicy(Qt::TabFocus);
}

QString ProgramLinesPanel::Text() const
{
    return textKept_ ? keptText_ : field_->toPlainText();
}

void ProgramLinesPanel::SetText(const QString& text)
{
    if (field_ != nullptr && !isHidden()) {
        field_->setPlainText(text);
        return;
    }
    keptText_ = AsShown(text);
    textKept_ = true;
}

void ProgramLinesPanel::TakeKeptText()
{
    field_->setPlainText(std::exchange(keptText_, QString()));
    textKept_ = false;
}

void ProgramLinesPanel::SetCurrent(bool current)
{
    if (current == current_)
        return;
    current_ = current;
    setToolTip(current ? QString()
                       : QStringLiteral("Die Zeilen gehören zu einem früheren Muster.\n"
                                        "„Programmzeilen aus Muster erstellen“ bringt sie auf den Stand."));
    if (field_ != nullptr)
        ShowCurrent();
}

void ProgramLinesPanel::ShowCurrent()
{
    QPalette palette = field_->palette();
    palette.setColor(QPalette::Text, current_ ? this->palette().color(QPalette::Text)
                                              : this->palette().color(QPalette::PlaceholderText));
    field_->setPalette(palette);
    field_->setToolTip(toolTip());
}

void ProgramLinesPanel::showEvent(QShowEvent* event)
{
    if (field_ == nullptr)
        BuildField();
    else if (textKept_)
        TakeKeptText();
    QWidget::showEvent(event);
}

void ProgramLinesPanel::BuildField()
{
    field_ = new LinesField(this);
    field_->setGeometry(rect());
    field_->setAccessibleName(accessibleName());
    TakeKeptText();
    // Made after the window's tab order was set: it takes the panel's place.
    QWidget::setTabOrder(this, field_);
    setFocusProxy(field_);
    if (!current_)
        ShowCurrent();
    field_->show();
}
