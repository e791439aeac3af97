// Saves what a window of the display shows as a PNG file, for a test to keep as an artifact:
//   window_screenshot <X window id> <file.png>
// The window may belong to another process; its contents are read back from the X server.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <window id> <file.png>\n", argv[0]);
        return 2;
    }
    gtk_init(&argc, &argv);
    GdkDisplay* display = gdk_display_get_default();
    const Window xid = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    GdkWindow* window = gdk_x11_window_foreign_new_for_display(display, xid);
    if (!window) {
        std::fprintf(stderr, "no window %s\n", argv[1]);
        return 1;
    }
    GdkPixbuf* image = gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window),
                                                  gdk_window_get_height(window));
    GError* error = nullptr;
    if (!image || !gdk_pixbuf_save(image, argv[2], "png", &error, nullptr)) {
        std::fprintf(stderr, "cannot save %s: %s\n", argv[2], error ? error->message : "no image");
        return 1;
    }
    return 0;
}
