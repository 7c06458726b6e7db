// The chromium to drive: BEATPAD_CHROMIUM when set, else the first chromium
// on PATH (Debian's package puts it in /usr/bin).
import fs from "node:fs";
import path from "node:path";

import { chromium } from "playwright-core";

export function findChromium() {
  if (process.env.BEATPAD_CHROMIUM) {
    return process.env.BEATPAD_CHROMIUM;
  }
  for (const folder of (process.env.PATH || "").split(path.delimiter)) {
    const candidate = path.join(folder, "chromium");
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error("no chromium on PATH: run scripts/deps.sh web-test, or set BEATPAD_CHROMIUM");
}

// Debian's chromium, headless, under the autoplay policy phones use, and
// without the background networking of a fresh profile, whose connections
// this machine's closed network refuses; extraArgs are added.
export function launchChromium(extraArgs = []) {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: [
      "--enable-unsafe-swiftshader",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--disable-quic",
      "--no-first-run",
      "--autoplay-policy=document-user-activation-required",
      ...extraArgs,
    ],
  });
}

// Runs fn(arg) in the page of a CDP session and returns its (awaited)
// result. Unlike page.evaluate, which runs as if the person had acted, this
// is no activation of the page, so the sound stays as a phone's browser
// would keep it.
export async function readWithoutActivation(session, fn, arg) {
  const { result, exceptionDetails } = await session.send("Runtime.evaluate", {
    expression: `(${fn})(${JSON.stringify(arg)})`,
    awaitPromise: true,
    returnByValue: true,
    userGesture: false,
  });
  if (exceptionDetails) {
    throw new Error(`in the page: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
  }
  return result.value;
}
