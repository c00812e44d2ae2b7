// qvchart-demo plays the host: it makes a context, loads libqvchart.so as the host's loader
// would, and prints what the library registered.
//
//   qvchart-demo            load, initialise, list packages, classes and datatypes, run the
//                           ChartHelpers queries on a small scene, set the Y data of a
//                           Chartable object and read its automatic X data, set the Y channel
//                           of a DataProperties chart and print the DataChanged it sends,
//                           construct, feed, reset and destroy a subclass of Data2D and of
//                           Data3D, construct a Line from name-value pairs and print its modes
//                           and its legend icon, terminate
//   qvchart-demo contour    contour lines and a band of a sample field, drawn to contour.svg
//   qvchart-demo surface    a small lit surface with faces and edges, drawn to surface.svg
//   qvchart-demo line       a Line of a million-point random walk with a gap and markers, reduced
//                           by its update and drawn with its legend icon to line.svg
//   qvchart-demo properties <Class>
//                           the public properties of a registered class (Line, SurfaceBrushable,
//                           ...) with their datatypes, defaults and mode companions, as its class
//                           object answers them
//
// Another command, a missing or an extra argument prints the usage to stderr and exits with 2,
// before the library is loaded; a failing command exits with 1.
#include <dlfcn.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/foundation/vrk/Detail.h"
#include "host/gqdatatypes/RegisterDatatype.h"
#include "host/tlox/COSPackage.h"
#include "tools/qvchart-demo/ChartHelpersCommand.h"
#include "tools/qvchart-demo/ChartableCommand.h"
#include "tools/qvchart-demo/ContourCommand.h"
#include "tools/qvchart-demo/DataChangedCommand.h"
#include "tools/qvchart-demo/DataPrimitivesCommand.h"
#include "tools/qvchart-demo/LineCommand.h"
#include "tools/qvchart-demo/PropertiesCommand.h"
#include "tools/qvchart-demo/SurfaceCommand.h"

namespace {

constexpr const char* kUsage =
    "usage: qvchart-demo                     list what the library registers and run its demos\n"
    "       qvchart-demo contour [file.svg]  contour lines and a band (contour.svg)\n"
    "       qvchart-demo surface [file.svg]  a lit surface with faces and edges (surface.svg)\n"
    "       qvchart-demo line [file.svg]     a reduced million-point Line with markers (line.svg)\n"
    "       qvchart-demo properties <Class>  the public properties of a registered class\n";

// libqvchart.so lies beside libqvhost.so, which the program found through its RPATH (in the build
// tree and in an installed prefix alike), unless QVCHART_LIBRARY names another file.
std::string libraryPath() {
    if (const char* env = std::getenv("QVCHART_LIBRARY")) return env;
    char folder[PATH_MAX] = ".";
    if (void* host = dlopen("libqvhost.so", RTLD_LAZY | RTLD_NOLOAD)) {
        dlinfo(host, RTLD_DI_ORIGIN, folder);
        dlclose(host);
    }
    return std::string(folder) + "/libqvchart.so";
}

class Library {
  public:
    explicit Library(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) std::fprintf(stderr, "qvchart-demo: cannot load %s: %s\n", path.c_str(), dlerror());
    }
    ~Library() {
        if (handle_) dlclose(handle_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    explicit operator bool() const { return handle_ != nullptr; }

    template <class Fn>
    Fn entry(const char* name) const {
        return reinterpret_cast<Fn>(dlsym(handle_, name));
    }

  private:
    void* handle_;
};

// The commands: how many arguments each takes after its name, and what runs it (with its
// argument, or its default when none is given).
struct Command {
    const char* name;
    int fewest, most;
    const char* byDefault;
    int (*run)(const Library& library, const char* argument);
};
const Command kCommands[] = {
    {"contour", 0, 1, "contour.svg",
     [](const Library& library, const char* file) {
         return demo::runContourCommand([&](const char* name) { return library.entry<void*>(name); }, file);
     }},
    {"surface", 0, 1, "surface.svg",
     [](const Library&, const char* file) { return demo::runSurfaceCommand(file); }},
    {"line", 0, 1, "line.svg",
     [](const Library&, const char* file) { return demo::runLineDrawCommand(file); }},
    {"properties", 1, 1, nullptr,
     [](const Library&, const char* cls) { return demo::runPropertiesCommand(cls); }},
};

// The command the command line names, or null for none (the default demo). Sets `fits` to
// whether the command line is one of the usage's.
const Command* commandOf(int argc, char** argv, bool& fits) {
    fits = true;
    if (argc < 2) return nullptr;
    const int arguments = argc - 2;
    for (const Command& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0) {
            fits = arguments >= c.fewest && arguments <= c.most;
            return &c;
        }
    fits = false;
    return nullptr;
}

void printRegistered() {
    std::printf("packages:\n");
    for (const auto& [name, package] : tlox::COSPackage::allNamespaces())
        std::printf("  %s  (%s)\n", name.c_str(), package->getDescription().c_str());
    std::vector<std::string> classes;
    for (const auto& [name, package] : tlox::COSPackage::allNamespaces())
        for (const std::string& cls : package->classNames()) classes.push_back(name + "." + cls);
    std::sort(classes.begin(), classes.end());
    std::printf("classes:\n");
    for (const std::string& name : classes) std::printf("  %s\n", name.c_str());
    const std::string datatypePackage = "vextal.graphics.chart.datatype";
    std::vector<std::string> datatypes;
    for (const auto& registered : graphics::datatype::registeredDatatypes(datatypePackage))
        datatypes.push_back(datatypePackage + "." + registered.name);
    std::sort(datatypes.begin(), datatypes.end());
    std::printf("datatypes:\n");
    for (const std::string& name : datatypes) std::printf("  %s\n", name.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    bool fits = true;
    const Command* command = commandOf(argc, argv, fits);
    if (!fits) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The library is loaded before the context is made and unloaded after it is dropped: the
    // context's cells are freed by deleters that live in the library.
    const std::string path = libraryPath();
    Library library(path);
    if (!library) return 1;
    host::Context context;
    context.makeCurrent();
    auto initialize = library.entry<void (*)()>("QZInitialize_libqvchart");
    auto terminate = library.entry<void (*)()>("QZTerminate_libqvchart");
    if (!initialize || !terminate) {
        std::fprintf(stderr, "qvchart-demo: %s lacks its entry points\n", path.c_str());
        return 1;
    }

    initialize();
    std::printf("loaded %s\n", path.c_str());
    if (command) {
        const int rc = command->run(library, argc > 2 ? argv[2] : command->byDefault);
        terminate();
        return rc;
    }
    printRegistered();
    const bool helpersOk = demo::runChartHelpersCommand();
    const bool chartableOk = demo::runChartableCommand();
    const bool dataChangedOk = demo::runDataChangedCommand();
    const bool dataPrimitivesOk = demo::runDataPrimitivesCommand();
    const bool lineOk = demo::runLineCommand();
    terminate();
    std::printf("terminated\n");
    return helpersOk && chartableOk && dataChangedOk && dataPrimitivesOk && lineOk ? 0 : 1;
}
