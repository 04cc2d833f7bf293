// content-server --root DIR --port P [--remote-config-path /remote-config.json] [--ingest FILE]
#include "tools/content-server/ContentServer.h"
#include "tools/content-server/EventIngest.h"

#include <cstdlib>
#include <iostream>
#include <pthread.h>
#include <signal.h>
#include <string>

namespace {
int Usage() {
    std::cerr << "usage: content-server --root DIR --port P [--remote-config-path PATH] [--ingest FILE]\n";
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    std::string root, ingestFile, remotePath = Tools::ContentServer::DefaultRemoteConfigPath;
    int port = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--root")
            root = value;
        else if (flag == "--port")
            port = std::atoi(value.c_str());
        else if (flag == "--remote-config-path")
            remotePath = value;
        else if (flag == "--ingest")
            ingestFile = value;
        else
            return Usage();
    }
    if (argc % 2 == 0 || root.empty() || port < 0 || port > 65535 || remotePath.empty() ||
        remotePath[0] != '/')
        return Usage();

    // The serving thread inherits the blocked signals; this thread waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Tools::ContentServer server(root, remotePath);
    if (!ingestFile.empty()) {
        try {
            server.ServeEvents(std::make_shared<Tools::EventIngest>(ingestFile));
        } catch (const std::exception& e) {
            std::cerr << "content-server: " << e.what() << "\n";
            return 1;
        }
    }
    const int bound = server.Start(port);
    if (bound < 0) {
        std::cerr << "content-server: can't listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    // Tests read this line to learn the port when they asked for 0.
    std::cout << "listening on 127.0.0.1:" << bound << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
