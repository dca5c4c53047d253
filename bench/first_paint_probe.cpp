// Preloaded into a Qt Widgets program by startup_bench: once the main window has painted for the
// first time, it writes "painted" to file descriptor 3, closes the main window as its user would
// and writes "closed"; the program then quits in its own way.

#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMetaObject>
#include <QWindow>
#include <cstring>

namespace {

constexpr int kReportDescriptor = 3;

void Report(const char* line) {
    const std::size_t length = std::strlen(line);
    if (write(kReportDescriptor, line, length) != static_cast<ssize_t>(length)) {
        _exit(3);
    }
}

// The main window an event is for: the window's widget itself or its native window.
QMainWindow* MainWindowOf(QObject* receiver) {
    if (receiver->isWidgetType()) {
        return qobject_cast<QMainWindow*>(receiver);
    }
    if (receiver->isWindowType()) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowHandle() == receiver) {
                return qobject_cast<QMainWindow*>(window);
            }
        }
    }
    return nullptr;
}

class FirstPaint : public QObject {
  public:
    explicit FirstPaint(QObject* application) : QObject(application) {}

    // An event to the main window is carried out here, so that when it makes the window paint,
    // the report follows the end of that paint and its flush to the screen, and nothing else
    // that the program does at the same turn of its event loop.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (reported_) {
            return false;
        }
        if (event->type() == QEvent::Paint) {
            painted_ =
                painted_ ||
                (watched->isWidgetType() &&
                 qobject_cast<QMainWindow*>(static_cast<QWidget*>(watched)->window()) != nullptr);
            return false;
        }
        QMainWindow* mainWindow = handling_ ? nullptr : MainWindowOf(watched);
        if (mainWindow == nullptr) {
            return false;
        }
        handling_ = true;
        watched->event(event);
        handling_ = false;
        if (painted_) {
            reported_ = true;
            Report("painted\n");
            QMetaObject::invokeMethod(
                this,
                [mainWindow] {
                    mainWindow->close();
                    Report("closed\n");
                },
                Qt::QueuedConnection);
        }
        return true;
    }

  private:
    bool handling_ = false;
    bool painted_ = false;
    bool reported_ = false;
};

void InstallProbe() {
    QCoreApplication* application = QCoreApplication::instance();
    if (qobject_cast<QApplication*>(application) != nullptr) {
        application->installEventFilter(new FirstPaint(application));
    }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
