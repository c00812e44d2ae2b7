// A test-only class over the host's data primitive: its class table and its children's classes.
#include "tests/chart/framework/TestPlot.h"

#include "chart/framework/ClassDef.h"
#include "chart/framework/Namespaces.h"
#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/gqscene/WorldClasses.h"
#include "tests/support/TestPrimitive.h"

namespace testing_support {
namespace {

namespace fw = chart::framework;
using T = TestPlot;

// A test also passes this string to host::setDatatypeCopiesFail to make the children's LineWidth
// stores fail, so a new spelling has to be made in both places.
constexpr const char* kPositive = "vextal.graphics.datatype.Positive";
constexpr const char* kLineStyle = "vextal.graphics.datatype.LineStyle";
constexpr const char* kOnOff = "vextal.graphics.datatype.on_off";
constexpr const char* kDouble = "double scalar";

// Builds the default of Brush, a 0-by-0 real matrix. The value is copied through the datatype
// because both locals are gone on return; handing out the address of the local matrix would leave
// it dangling.
tlox::COSValue emptyBrush(tlox::COSDataType* type) {
    const matrix::unique_array empty(zqCreateDoubleMatrix(0, 0, zqREAL));
    const gd::NumericMatrix value(empty.get());
    return type->copyInternal(tlox::COSValue::fromPointer(&value));
}

// The child lists are ordered: LineWidth is offered to Edge, then Dots, and Clipping to Edge, Dots
// and Halo; a child that throws stops the rest. LineStyle goes to the Edge through a filter
// instead. The initial values 0.5, solid and 1 repeat the member initialisers in the class, so
// change both together. Offset, OffsetMode and Offset_I name no field here; they pass through the
// Edge. NormalMode spells out its companion, since NormalsMode is not the property's name with
// "Mode" added.
const fw::ClassDef<T> kTestPlot =
    fw::ClassDef<T>("TestPlot", &graphics::chart::primitive::getNamespace)
        .superclass(&fw::classNameOf<graphics::primitive::Data>)
        .answers(fw::traits{true, false}, fw::sealedWhileGraphicsSealed)
        .constructor<gqutils::PublicConstructorAccess>()
        .property<fw::Dependent>("LineWidth", fw::type{kPositive}, fw::word{0x2F44})
        .property<fw::Mode<&T::LineWidthMode>>("LineWidthMode", fw::word{0x24C}, fw::notifiesFlags{0x10100})
        .property<fw::Internal<&T::LineWidth_I>>("LineWidth_I", fw::type{kPositive}, fw::word{0x64C},
                                                 fw::notifiesFlags{0x10100}, fw::initially{gd::Positive(0.5)},
                                                 fw::fanout("LineWidth", {"Edge", "Dots"}))
        .property<fw::Dependent>("LineStyle", fw::type{kLineStyle}, fw::word{0x2F44})
        .property<fw::Mode<&T::LineStyleMode>>("LineStyleMode", fw::word{0xB4C})
        .property<fw::Internal<&T::LineStyle_I>>(
            "LineStyle_I", fw::type{kLineStyle}, fw::word{0x64C}, fw::notifiesFlags{0x10100},
            fw::initially{gd::LineStyle::solid},
            fw::filterTo<&gd::filter_LineStyleToPrimLineStyle>({"Edge"}, "LineStyle"))
        .property<fw::Dependent>("Clipping", fw::type{kOnOff}, fw::word{0x2F44})
        .property<fw::Mode<&T::ClippingMode>>("ClippingMode", fw::word{0x24C})
        .property<fw::Internal<&T::Clipping_I>>("Clipping_I", fw::type{kOnOff}, fw::word{0x64C},
                                                fw::notifies{true, true}, fw::initially{std::uint8_t{1}},
                                                fw::fanout("Clipping", {"Edge", "Dots", "Halo"}))
        .property<fw::Child<&T::Edge>>("Edge", fw::type{"test.world.Strip"}, fw::setAccess{2},
                                       fw::word{0x364})
        .property<fw::Child<&T::Dots>>("Dots", fw::type{"test.world.Dots"}, fw::setAccess{2}, fw::word{0x364})
        .property<fw::Child<&T::Halo>>("Halo", fw::type{"test.world.Halo"}, fw::setAccess{2}, fw::word{0x344})
        .property<fw::Object<&T::Overlay_I>>("Overlay_I", fw::type{"vextal.graphics.Graphics"},
                                             fw::word{0x224})
        .property<fw::DependentPassThru>("Offset", fw::type{kDouble}, fw::word{0x2744}, fw::through{"Edge"})
        .property<fw::ModePassThru>("OffsetMode", fw::type{"vextal.graphics.datatype.AutoManual"},
                                    fw::word{0x224C}, fw::through{"Edge"})
        .property<fw::InternalPassThru>("Offset_I", fw::type{kDouble}, fw::word{0x224C}, fw::through{"Edge"},
                                        fw::initially{1.5})
        // The Edge's class has no "Glow_I": a set or a get with a live Edge has nowhere to go.
        .property<fw::InternalPassThru>("Glow_I", fw::type{kDouble}, fw::through{"Edge"}, fw::initially{0.0})
        .property<fw::Dependent>("NormalMode", fw::type{"vextal.graphics.datatype.AutoManual"},
                                 fw::word{0x2344}, fw::companion{"NormalsMode"}, fw::noModeCompanion,
                                 fw::deprecated)
        .property<fw::Definition<&T::Limit, &T::getLimit, &T::setLimit>>(
            "Limit", fw::type{kDouble}, fw::word{0x0880}, fw::initially{25000.0})
        .property<fw::Definition<&T::Brush, &T::getBrush, &T::setBrush>>(
            "Brush", fw::type{"vextal.graphics.datatype.NumericMatrix"}, fw::word{0x8C81},
            fw::defaultFrom{&emptyBrush})
        .property<fw::Definition<&T::Mapping>>("Mapping", fw::type{"vextal.graphics.datatype.CDataMapping"},
                                               fw::word{0x0804}, fw::fixedDefault{1})
        .property<fw::Definition<&T::Smooth>>("Smooth", fw::type{kOnOff}, fw::word{0x0880},
                                              fw::initially{true})
        .property<fw::Definition<&T::Normals, &T::getNormals, &T::setNormals>>(
            "Normals", fw::type{"vextal.graphics.datatype.SurfaceVertexNormals"}, fw::word{0x0900});

// The properties given to each child decide what a test can see there. Strip and Dots have
// LineWidth with its mode, so a fan-out can find a manual mode to keep; Strip also has the
// LineStyle that the filter writes and the Offset triple that the pass-through rows reach.
void defineChildClasses() {
    using namespace graphics::datatype;
    constexpr const char* group = "vextal.graphics.primitive.world.Group";
    // The world Group is the superclass of the three classes below, so the scene classes have to
    // exist first.
    gq::registerSceneClasses();
    defineStoredPropertyClass("test.world", "Strip",
                              {{"LineWidth", datatypeOf<Positive>()},
                               {"LineWidthMode", testModeType()},
                               {"LineWidth_I", datatypeOf<Positive>()},
                               {"LineStyle", datatypeOf<LineStyle>()},
                               {"Offset", doubleScalarType()},
                               {"OffsetMode", testModeType()},
                               {"Offset_I", doubleScalarType()}},
                              group);
    // Dots has no LineStyle, which fits the plot's table: the filter row names the Edge alone.
    defineStoredPropertyClass(
        "test.world", "Dots",
        {{"LineWidth", datatypeOf<Positive>()}, {"LineWidthMode", testModeType()}},
        group);
    // Without stored properties of its own, Halo takes Clipping through the scene node it inherits
    // from Group.
    defineStoredPropertyClass("test.world", "Halo", {}, group);
}

}  // namespace

// Refers to the table above, which is built once and reused each time a fixture registers the
// class.
const chart::framework::ClassDescription& TestPlot::definition() {
    return kTestPlot;
}

void registerTestPlotClasses() {
    // The Child rows of TestPlot name the test.world classes as their types, so these are defined
    // before the plot's class.
    defineChildClasses();
    chart::framework::registerClass<TestPlot>();
}

}  // namespace testing_support
