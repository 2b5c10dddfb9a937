// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The second small window of the drag and drop test: another program's text
// to drag into the calculator, and a place to drop the calculator's text. A
// row of the window for each text given, 30 pixels high, then the drop area.
// It reports on standard output, one line each:
//   dragged <TAB> ACTION            a drag it started ended (copy, move or ignore)
//   dropped <TAB> TEXT <TAB> ACTIONS    text dropped on it, with the actions offered
// Usage: veldrum-drag-helper TEXT...
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <optional>

namespace {

constexpr int kRowHeight = 30;

QString ActionName(Qt::DropAction action) {
    switch (action) {
        case Qt::CopyAction:
            return QStringLiteral("copy");
        case Qt::MoveAction:
            return QStringLiteral("move");
        case Qt::LinkAction:
            return QStringLiteral("link");
        default:
            return QStringLiteral("ignore");
    }
}

QString ActionNames(Qt::DropActions actions) {
    QStringList names;
    for (const Qt::DropAction a : {Qt::CopyAction, Qt::MoveAction, Qt::LinkAction}) {
        if (actions & a) {
            names << ActionName(a);
        }
    }
    return names.join(QLatin1Char(','));
}

void Report(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// A text that starts a drag offering both a copy and a move, as a text
// editor's does.
class Source : public QLabel {
  public:
    Source(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setFixedHeight(kRowHeight);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            pressed_ = event->position().toPoint();
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!pressed_ || (event->position().toPoint() - *pressed_).manhattanLength() <
                             QApplication::startDragDistance()) {
            return;
        }
        pressed_.reset();
        auto* data = new QMimeData;
        data->setText(text());
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        Report(QStringLiteral("dragged\t") +
               ActionName(drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction)));
    }
    void mouseReleaseEvent(QMouseEvent*) override { pressed_.reset(); }

  private:
    std::optional<QPoint> pressed_;
};

class Window : public QWidget {
  public:
    explicit Window(const QStringList& texts) {
        setWindowTitle(QStringLiteral("Drag helper"));
        setAcceptDrops(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (const QString& text : texts) {
            layout->addWidget(new Source(text, this));
        }
        auto* area = new QLabel(QStringLiteral("Drop here"), this);
        area->setFixedHeight(2 * kRowHeight);
        layout->addWidget(area);
        setFixedSize(200, static_cast<int>(texts.size() + 2) * kRowHeight);
    }

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (event->mimeData()->hasText()) {
            event->acceptProposedAction();
        }
    }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    // Takes the move when it is offered, as a text editor would.
    void dropEvent(QDropEvent* event) override {
        const Qt::DropActions offered = event->possibleActions();
        event->setDropAction(offered & Qt::MoveAction ? Qt::MoveAction : Qt::CopyAction);
        event->accept();
        Report(QStringLiteral("dropped\t") + event->mimeData()->text() + QLatin1Char('\t') +
               ActionNames(offered));
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList texts = QApplication::arguments();
    texts.removeFirst();
    Window window(texts);
    window.move(600, 400);
    window.show();
    return QApplication::exec();
}
