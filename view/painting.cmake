# The painting library kelvara_view (QImage/QPainter, libjpeg) is defined here.
