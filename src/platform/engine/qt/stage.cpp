#include "platform/engine/qt/stage.h"

#include <QAnimationDriver>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>

#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/qt/box.h"
#include "platform/engine/qt/host.h"
#include "platform/engine/qt/item_access.h"
#include "platform/engine/qt/later.h"
#include "platform/engine/qt/picture_provider.h"

namespace tavlora {

// Off screen, the animations of the scene files follow the engine's clock instead of the wall's.
class AnimationClock : public QAnimationDriver {
 public:
  AnimationClock() { install(); }
  qint64 elapsed() const override { return qRound64((Clock::RealNow() - started_) * 1000); }

 protected:
  void start() override {
    started_ = Clock::RealNow();
    QAnimationDriver::start();
  }

 private:
  double started_ = 0;
};

namespace {

// Qt Quick cannot be started a second time, so the application stays until the process ends.
void StartQt(bool off_screen) {
  if (qGuiApp) return;
  static char name[] = "tavlora";
  static char* arguments[] = {name, nullptr};
  static int count = 1;
  if (off_screen) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");
  }
  // Quick enough for this game, and it looks and works the same with or without a GPU.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  new QGuiApplication(count, arguments);
  // The theme's font has no emoji, and the system's own fallback draws some as grey outlines.
  QFont::insertSubstitution("Quicksand", "Noto Color Emoji");
  qmlRegisterType<Box>("engine", 1, 0, "Box");
  qmlRegisterType<Later>("engine", 1, 0, "Later");
}

QUrl AssetUrl(const std::filesystem::path& path) {
  return QUrl::fromLocalFile(ToQt((Engine::Assets() / path).string()));
}

QUrl TemplateUrl(std::string_view name) {
  return AssetUrl(std::filesystem::path("scenes") / (std::string(name) + ".qml"));
}

}  // namespace

Stage::Stage(bool off_screen) : host_(std::make_unique<Host>()) {
  current_ = this;
  StartQt(off_screen);
  if (off_screen) {
    animation_clock_ = std::make_unique<AnimationClock>();
    off_screen_ = std::make_unique<QQuickRenderControl>();
    window_ = std::make_unique<QQuickWindow>(off_screen_.get());
  } else {
    window_ = std::make_unique<QQuickWindow>();
  }
  SetUpQml();
  window_->resize(kScreenWidth, kScreenHeight);
  window_->contentItem()->setSize(window_->size());
  QQmlComponent stage(qml_.get(), TemplateUrl("Stage"));
  root_ = CreateFrom(stage, *window_->contentItem());
  surface_ = root_->property("surface").value<QQuickItem*>();
}

Stage::~Stage() {
  // Ahead of its window, whose going would set off its bindings.
  delete root_;
}

void Stage::SetUpQml() {
  qml_ = std::make_unique<QQmlEngine>();
  qml_->addImportPath(ToQt(Engine::Assets().string()));
  qml_->addImageProvider("picture", MakePictureProvider().release());
  qml_->rootContext()->setContextProperty("Host", host_.get());
  if (!off_screen_) return;
  QObject::connect(qml_.get(), &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
    for (const QQmlError& error : errors) warnings_.push_back(error.toString().toStdString());
  });
}

void Stage::ShowWindow(bool beside) {
  const QRect desk = window_->screen()->availableGeometry();
  const double scale = std::min(1.0, desk.height() * 0.94 / kScreenHeight);
  window_->resize(qRound(kScreenWidth * scale), qRound(kScreenHeight * scale));
  if (beside) PlaceBeside(desk);
  window_->setMinimumSize({270, 480});
  window_->setTitle("Tavlora");
  window_->setIcon(QIcon(AssetUrl("pictures/logo_die.svg").toLocalFile()));
  QObject::connect(window_.get(), &QWindow::visibleChanged, [](bool visible) {
    if (!visible) Engine::Quit();
  });
  WatchFocus();
  window_->show();
}

// To the right of a window in the middle of the desktop, or of one in its corner.
void Stage::PlaceBeside(const QRect& desk) {
  constexpr int kGap = 24;
  const int middle = desk.left() + desk.width() / 2;
  const int x = std::max(middle + window_->width() / 2, desk.left() + window_->width()) + kGap;
  window_->setPosition(std::min(x, desk.right() + 1 - window_->width()),
                       desk.top() + (desk.height() - window_->height()) / 2);
}

// Being behind another window is not being in the background.
void Stage::WatchFocus() {
  const auto look = [this] {
    const bool in_front = window_->windowState() != Qt::WindowMinimized &&
                          QGuiApplication::applicationState() >= Qt::ApplicationInactive;
    if (std::exchange(in_front_, in_front) == in_front) return;
    Engine::Post([in_front] { Engine::FocusChanged.Emit(in_front); });
  };
  QObject::connect(window_.get(), &QWindow::windowStateChanged, look);
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, window_.get(), look);
}

Object Stage::Layer(const char* name) const {
  const QList<QQuickItem*> layers = surface_->childItems();
  const auto layer = std::ranges::find(layers, QString(name), &QObject::objectName);
  return ObjectOf(layer == layers.end() ? nullptr : *layer);
}

void Stage::Precompile(std::string_view template_name) {
  if (templates_.contains(template_name)) return;
  templates_.emplace(template_name,
                     std::make_unique<QQmlComponent>(qml_.get(), TemplateUrl(template_name),
                                                     QQmlComponent::Asynchronous));
}

QQuickItem* Stage::Create(std::string_view template_name, QQuickItem& parent) {
  std::unique_ptr<QQmlComponent>& component = templates_[std::string(template_name)];
  // Asking again for one that is still being compiled waits for it.
  if (!component || component->isLoading()) {
    component = std::make_unique<QQmlComponent>(qml_.get(), TemplateUrl(template_name));
  }
  return CreateFrom(*component, parent);
}

QQuickItem* Stage::CreateFrom(QQmlComponent& component, QQuickItem& parent) {
  QObject* made = component.isReady() ? component.beginCreate(qml_->rootContext()) : nullptr;
  if (!made) throw SceneError(component.errorString().trimmed().toStdString());
  made->setParent(&parent);
  auto* item = qobject_cast<QQuickItem*>(made);
  if (item) item->setParentItem(&parent);
  component.completeCreate();
  if (!item) throw SceneError(component.url().toString().toStdString() + " is not an item");
  return item;
}

bool Stage::IsDestroyed(const QQuickItem* item) const {
  if (destroyed_.empty()) return false;
  for (; item; item = item->parentItem()) {
    if (std::ranges::find(destroyed_, item) != destroyed_.end()) return true;
  }
  return false;
}

void Stage::DeleteDestroyed() {
  // What lies inside a destroyed item cannot be destroyed after it, so none is deleted twice.
  for (QQuickItem* item : std::exchange(destroyed_, {})) delete item;
}

void Stage::Settle() {
  if (!off_screen_) return;
  // Animations start and stop through posted events.
  QCoreApplication::sendPostedEvents();
  if (animation_clock_->isRunning()) animation_clock_->advance();
  off_screen_->polishItems();
}

QImage Stage::Grab() {
  Settle();
  return window_->grabWindow();
}

}  // namespace tavlora
