// Loads and draws a scene of Qt Quick's own items as the game draws its own: off screen, with the
// software renderer, at 540 by 960, and nothing of the game's behind it. What the game's figures
// are held against.
//
//   bare-scene FILE    prints the median load after the first (ms) and the memory (MiB)

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <iostream>
#include <memory>

#include "bench/figures.h"

namespace {

constexpr int kLoads = 9;

class BareStage {
 public:
  explicit BareStage(const char* file) : component_(&qml_, QUrl::fromLocalFile(file)) {
    window_.resize(540, 960);
    window_.contentItem()->setSize(window_.size());
    if (!component_.isReady()) throw std::runtime_error(component_.errorString().toStdString());
  }

  // The old scene goes first, as the game's does.
  double Load() {
    return tavlora::bench::Milliseconds([this] {
      scene_.reset();
      scene_.reset(qobject_cast<QQuickItem*>(component_.create()));
      if (!scene_) throw std::runtime_error("the scene is no item");
      scene_->setParentItem(window_.contentItem());
      window_.grabWindow();
    });
  }

 private:
  QQuickRenderControl control_;
  QQuickWindow window_{&control_};
  QQmlEngine qml_;
  QQmlComponent component_;
  std::unique_ptr<QQuickItem> scene_;
};

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("usage: bare-scene FILE");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  const QGuiApplication application(argc, argv);
  BareStage stage(argv[1]);
  // The first load compiles the file as well.
  stage.Load();
  std::vector<double> later;
  while (later.size() < kLoads) later.push_back(stage.Load());
  std::cout << tavlora::bench::Percentile(later, 50) << ' ' << tavlora::bench::ResidentMebibytes()
            << std::endl;
} catch (const std::exception& error) {
  std::cerr << "The bare scene failed: " << error.what() << '\n';
  return 1;
}
