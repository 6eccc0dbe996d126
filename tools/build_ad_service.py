#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/Services.json: the root object "Ad Service" whose AdService is the
game's gateway to advertising, and "Analytics Service", whose AnalyticsService starts the analytics
SDKs with the game. The consent form waits until the start screen is gone, and the offline ad
network takes its latency and fill rate from assets/data/Ad Network Settings.json.

Run from the repository root: tools/build_ad_service.py [--out DIR]
"""
from scenegen import obj, write_files

# Stands in until a build authors its own key; the game never logs it.
APP_KEY = "offline-placeholder-key"


def ad_service():
    return obj("Ad Service", [{"type": "AdService", "AdsAndroidAppKey": APP_KEY, "AdsIosAppKey": APP_KEY,
                               "networkSettings": "data/Ad Network Settings",
                               "consentWaitsFor": ["Canvas/NameView", "Canvas/PlayView"]}])


def analytics_service():
    """Every scene with an Ad Service has one: the first reports the launch, later ones an activation."""
    return obj("Analytics Service", [{"type": "AnalyticsService"}])


if __name__ == "__main__":
    write_files({"scenes/Apartment/Services.json": [ad_service(), analytics_service()]}, __doc__)
