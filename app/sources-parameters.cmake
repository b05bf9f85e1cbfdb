# Sources: target_sources(kelvara_gui PRIVATE ...)
