// Serves a folder on 127.0.0.1 at a port the system picks, with the types a
// browser needs for WebAssembly and the manifest. By default every response
// says "no-cache"; `{ plain: true }` sends only Last-Modified instead, as a
// plain static server does, which lets the browser keep old files for a
// while. The folder served can be changed (setFolder) at the same address;
// `requests(name)` counts the times a path was asked for.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

function checkedRoot(folder) {
  const root = path.resolve(folder);
  if (!fs.existsSync(path.join(root, "index.html"))) {
    throw new Error(`${root} holds no index.html: run scripts/web first`);
  }
  return root;
}

export async function serveFolder(folder, { plain = false } = {}) {
  let root = checkedRoot(folder);
  const asked = new Map();
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, "http://host").pathname);
    asked.set(name, (asked.get(name) || 0) + 1);
    if (name.endsWith("/")) {
      name += "index.html";
    }
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      const caching = plain
        ? { "Last-Modified": fs.statSync(file).mtime.toUTCString() }
        : { "Cache-Control": "no-cache" };
      response.writeHead(200, {
        "Content-Type": types[path.extname(file)] || "application/octet-stream",
        ...caching,
      });
      response.end(data);
    });
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    setFolder: (other) => {
      root = checkedRoot(other);
    },
    requests: (name) => asked.get(name) || 0,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
