# The painting library kelvara_view: the simulation page's images (QImage/QPainter, no widgets)
# and the JPEG module (libjpeg). Shared by the windows and kelvara-cli render.
find_package(JPEG REQUIRED)
add_library(kelvara_view STATIC view/SimulationPage.cpp view/Jpeg.cpp view/CoordinateSystem.cpp
            view/StarBackground.cpp view/Redraw.cpp)
target_link_libraries(kelvara_view PUBLIC kelvara_core Qt6::Gui PRIVATE JPEG::JPEG kelvara_warnings)
target_link_libraries(kelvara_gui PUBLIC kelvara_view)
