/*
 * Turns the live tree of items into QML text that needs nothing but QtQuick. Write walks the tree
 * from the window's root, asks Look for the opening of each element, adds the geometry and nests
 * the children before it closes the brace. Counting walks a smaller tree, from the scene's canvas
 * down. Both read the items as they are at that moment, so the scene must be loaded and settled
 * first.
 */
#include "bench/game/bare_copy.h"

#include <QColor>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>

#include "platform/engine/engine.h"
#include "platform/engine/qt/item_access.h"
#include "platform/engine/scenes.h"

namespace tavlora::bench {
namespace {

ItemCount Count(const QQuickItem& item) {
  ItemCount count{1, item.isVisible() ? 1 : 0};
  for (const QQuickItem* child : item.childItems()) {
    const ItemCount inside = Count(*child);
    count.all += inside.all;
    // A hidden item hides all below it: one with three leaves inside adds four to all and none to
    // visible.
    count.visible += item.isVisible() ? inside.visible : 0;
  }
  return count;
}

QString Quoted(const QString& text) {
  QString quoted = text;
  // Backslashes must be doubled first, or those put before quotes and line breaks would be doubled
  // as well.
  quoted.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n");
  return '"' + quoted + '"';
}

QString Colour(const QQuickItem& item, const char* property) {
  // The form with alpha, #AARRGGBB, keeps see-through colours as they are.
  return Quoted(item.property(property).value<QColor>().name(QColor::HexArgb));
}

// What the item itself draws: a box or rectangle, a text or a picture of the game's, and otherwise
// nothing.
QString Look(const QQuickItem& item) {
  if (item.inherits("tavlora::Box")) {
    return "Rectangle { color: " + Colour(item, "color") +
           "; radius: " + item.property("radius").toString() +
           "; border.width: " + item.property("borderWidth").toString() +
           "; border.color: " + Colour(item, "borderColor") + "; ";
  }
  // The game's own rectangles, the pieces of confetti, have no border.
  if (item.inherits("QQuickRectangle")) {
    return "Rectangle { color: " + Colour(item, "color") +
           "; radius: " + item.property("radius").toString() +
           "; antialiasing: " + (item.antialiasing() ? "true" : "false") + "; ";
  }
  // PlainText keeps Qt from taking characters of the text for markup.
  if (item.inherits("QQuickText")) {
    const QFont font = item.property("font").value<QFont>();
    return "Text { text: " + Quoted(item.property("text").toString()) +
           "; textFormat: Text.PlainText; font.family: " + Quoted(font.family()) +
           "; font.pixelSize: " + QString::number(font.pixelSize()) +
           "; color: " + Colour(item, "color") + "; ";
  }
  const QString source = item.property("source").toString();
  const QString prefix = "image://picture/";
  const std::filesystem::path picture =
      Engine::Assets() / "pictures" /
      (source.mid(prefix.size()).section('?', 0, 0) + ".svg").toStdString();
  if (source.startsWith(prefix) && std::filesystem::exists(picture)) {
    return "Image { source: " + Quoted(QUrl::fromLocalFile(ToQt(picture.string())).toString()) +
           "; sourceSize.width: " + QString::number(item.width()) +
           "; sourceSize.height: " + QString::number(item.height()) + "; ";
  }
  return "Item { ";
}

void Write(const QQuickItem& item, QTextStream& out) {
  // Look leaves its brace open for these properties and the children. Nesting them keeps x, y,
  // opacity and scale relative to the same parent.
  out << Look(item) << "x: " << item.x() << "; y: " << item.y() << "; width: " << item.width()
      << "; height: " << item.height() << "; z: " << item.z() << "; opacity: " << item.opacity()
      << "; scale: " << item.scale() << "; rotation: " << item.rotation()
      << "; clip: " << (item.clip() ? "true" : "false") << '\n';
  for (const QQuickItem* child : item.childItems()) {
    if (child->isVisible()) Write(*child, out);
  }
  out << "}\n";
}

}  // namespace

ItemCount CountSceneItems() { return Count(*ItemOf(Scenes::Canvas())); }

void WriteBareCopy(const std::filesystem::path& file) {
  QFile qml(ToQt(file.string()));
  if (!qml.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    throw std::runtime_error("cannot write " + file.string());
  }
  // Declared after the file, so it is destroyed first and flushes its text while the file is still
  // open.
  QTextStream out(&qml);
  out << "import QtQuick\n";
  // All that is on screen, the stage around the scene too.
  Write(*ItemOf(Scenes::Canvas())->window()->contentItem(), out);
}

}  // namespace tavlora::bench
